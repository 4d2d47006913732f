/*
 * Builds the blending screen. setupUi lays out the form, and the constructor adds the preview pane
 * and the ink-percent chart. It then wires pop-ups, sliders and buttons to their handlers, fills
 * the pop-ups and loads the first printer model. Order matters: groupControls makes the
 * ToneSliders that keepReadOutSizes and wireActions use, and wireActions runs before viewDidLoad
 * so that toner items set in code already update the toner in force. The rest gives the presets
 * access to the nine tone controls and to the media title. Each control maps by TonerPosition to a
 * slider, a read-out and a stored fraction.
 */
#include "app/ui/blending/v2InkModelBlendingViewController.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "Charts/types/line/LineChartView.h"
#include "app/inks/BlendPresets.h"
#include "app/ui/blending/BlendingScreenQuadFile.h"
#include "app/ui/blending/QuadCurveGraphPanelController.h"
#include "app/ui/blending/ToneSliders.h"
#include "app/ui/preview/ColorPreviewImageView.h"
#include "app/ui/widgets/ColorSampleView.h"
#include "app/ui/widgets/PopUpItems.h"
#include "app/ui/widgets/ReadOutLabels.h"
#include "app/ui/widgets/UserActions.h"

namespace appui {

v2InkModelBlendingViewController::v2InkModelBlendingViewController(QWidget* parent)
    : QWidget(parent),
      quadCurveWindowPanel(std::make_unique<QuadCurveGraphPanelController>(this)) {
    setupUi(this);
    // The preview reads the Lab values through the lambda on every render, so each render uses the
    // blend's values at that moment rather than values taken here.
    previewPane_ = std::make_unique<BlendPreviewPane>(
        *mainImageView, inkBlendPreviewFilter,
        [this]() -> const std::vector<curves::CIELab>& { return KCMYtoningBlend->blendedCIELab; });
    groupControls();
    // A resized view needs the preview toned again at its new size.
    connect(mainImageView, &ColorPreviewImageView::displaySizeChanged, this, [this] { renderBlendPreview(); });
    wireActions();
    viewDidLoad();
}

v2InkModelBlendingViewController::~v2InkModelBlendingViewController() = default;

void v2InkModelBlendingViewController::groupControls() {
    // A chart view is made in two steps (create, then initialise), which a
    // Designer resource cannot do: the resource holds its place.
    inkPercentGraph = charts::ChartViewBase::create<charts::LineChartView>(inkPercentGraphPlace);
    inkPercentGraph->setObjectName(QStringLiteral("inkPercentGraph"));
    inkPercentGraphLayout->addWidget(inkPercentGraph);

    // Passes the screen itself as the form. ToneSliders copies the widget pointers setupUi has
    // filled, so this must come after setupUi.
    toneSliders_ = std::make_unique<ToneSliders>(*this);
    keepReadOutSizes();
}

void v2InkModelBlendingViewController::keepReadOutSizes() {
    // Percentages up to 100; Lab values with two decimals, of any sign, the
    // highlight's after the component's name.
    toneSliders_->keepReadOutSizes();
    const QStringList value{QStringLiteral("-100.00"), QStringLiteral("100.00")};
    for (QLabel* label :
         {midtoneLabLLabel, midtoneLabALabel, midtoneLabBLabel, shadowLabLLabel, shadowLabALabel, shadowLabBLabel})
        keepReadOutSize(*label, value);
    const std::pair<QLabel*, QString> named[] = {{highlightLabLLabel, QStringLiteral("L*: ")},
                                                 {highlightLabALabel, QStringLiteral("a*: ")},
                                                 {highlightLabBLabel, QStringLiteral("b*: ")}};
    // These prefixes match the ones updateLabLabels writes before each highlight value, so the
    // reserved width fits the full text.
    for (const auto& [label, name] : named) keepReadOutSize(*label, {name + value[0], name + value[1]});
}

void v2InkModelBlendingViewController::wireActions() {
    onUserPopUpChoice(printerModelSelectionMenu,
                      [this](int) { printerModelPopupSelection(printerModelSelectionMenu); });
    onUserPopUpChoice(inkSetPopupSelectionMenu, [this](int) { inksetPopupSelection(inkSetPopupSelectionMenu); });
    onUserPopUpChoice(mediaTypePopupMenu, [this](int) { setMediaTypeSelection(mediaTypePopupMenu); });
    // Any item shown, chosen or set in code, names the toner in force.
    connect(tonerSelectionPopupMenu, &QComboBox::currentIndexChanged, this, [this] { followTonerShown(); });
    // tonerTypeSelected expects toner_ to be set already by followTonerShown. makeTonerCustom's
    // setCurrentIndex(0) reaches toner_ through the currentIndexChanged connection above.
    onUserPopUpChoice(tonerSelectionPopupMenu, [this](int) { tonerTypeSelected(tonerSelectionPopupMenu); });
    // The lambdas follow the field order of ToneSliders::Actions: tone move, c0, c1, drag start,
    // drag end.
    toneSliders_->connectActions({[this](inks::TonerPosition position) { applyToneSlider(position); },
                                  [this](int point) { c0SliderChanged(point); },
                                  [this](int point) { c1SliderChanged(point); }, [this] { toneDragStarted(); },
                                  [this](bool backWherePressed) { toneDragEnded(backWherePressed); }});
    connect(saveQuadButton, &QPushButton::clicked, this, [this] { saveQuadButtonPressed(); });
    connect(loadImageButton, &QPushButton::clicked, this, [this] { loadImagePressed(); });
    connect(customCurveButton, &QPushButton::clicked, this, [this] { editCurvesPressed(); });
    connect(showQuadCurvePanelButton, &QPushButton::clicked, this, [this] { showQuadCurvePanel(); });
}

void v2InkModelBlendingViewController::viewDidLoad() {
    for (QComboBox* popUp : {printerModelSelectionMenu, inkSetPopupSelectionMenu, mediaTypePopupMenu})
        takeItemTags(popUp);
    tonerSelectionPopupMenu->addItems(tonerTitles);
    // currentIndexChanged is already wired, so choosing this item sets toner_ through
    // followTonerShown before the first presets are applied.
    tonerSelectionPopupMenu->setCurrentIndex(1);
    // Set before updateMediaTypeMenu, which lays out quadData->inkList for this printer model.
    printerModelSelection = 8;
    updateMediaTypeMenu();
    draggedImage_ = platform::observe(didDragImageNotification(),
                                      [this](const platform::Notification& n) { updateFromDraggedImage(n); });
    // Runs last, so the pop-ups, their tags and the toner are in place before the first blend is
    // computed.
    configureForPrinterModel();
}

void v2InkModelBlendingViewController::configureForPrinterModel() {
    // The Batch lives until return, as in each pop-up handler, around the preview renders that
    // recomputeChain's refresh starts.
    const BlendPreviewPane::Batch oneJob(*previewPane_);
    inkset_ = curves::Inkset::UCK3;
    inksetType = curves::InksetType::KCMY;
    printerModelSelectionMenu->setCurrentIndex(0);
    setItemEnabled(mediaTypePopupMenu, 1, true);
    setItemEnabled(mediaTypePopupMenu, 3, true);
    // As choosing the first printer model does: the ink list is there from
    // the start, so the quad-curve panel and the curve editor have channel
    // names before any pop-up is touched.
    chooseInkList(inkList.inkListfor8Ink);
    // The ink set and models are rebuilt before recomputeChain, in the same order useInkSet uses,
    // because the presets and the refresh compute from these models.
    KCMYtoningBlend->inkset = inkset_;
    KCMYtoningBlend->buildInkModels(inkset_);
    showCmyToneControls();
    recomputeChain();
}

void v2InkModelBlendingViewController::updateMediaTypeMenu() {
    quadData->inkList = quadFileLayout(printerModelSelection, inkList).channels;
    // Every printer model takes every media type.
    for (int i = 0; i < mediaTypePopupMenu->count(); ++i) setItemEnabled(mediaTypePopupMenu, i, true);
}

// Sets both so that the quad data, and through it the curve editor, hold the same channel names as
// the quad-curve panel.
void v2InkModelBlendingViewController::chooseInkList(const std::vector<std::string>& list) {
    quadData->inkList = list;
    quadCurveWindowPanel->inklist = list;
}

// Empty when the media pop-up has no current item; the presets choose their rows by this title.
std::optional<std::string> v2InkModelBlendingViewController::selectedMediaTitle() const {
    if (mediaTypePopupMenu->currentIndex() < 0) return std::nullopt;
    return mediaTypePopupMenu->currentText().toStdString();
}

namespace {
using Fraction = double v2InkModelBlendingViewController::*;
// In TonerPosition order.
constexpr std::array<Fraction, 9> toneFractionMembers{
    &v2InkModelBlendingViewController::cHP, &v2InkModelBlendingViewController::cMP,
    &v2InkModelBlendingViewController::cSP, &v2InkModelBlendingViewController::mHP,
    &v2InkModelBlendingViewController::mMP, &v2InkModelBlendingViewController::mSP,
    &v2InkModelBlendingViewController::yHP, &v2InkModelBlendingViewController::yMP,
    &v2InkModelBlendingViewController::ySP};
} // namespace

// Returns a reference to the member the table names, so applyToneSlider and setFraction write the
// stored fraction directly. The table must follow TonerPosition order, as toneFractions does.
double& v2InkModelBlendingViewController::toneFraction(inks::TonerPosition position) {
    return this->*toneFractionMembers[static_cast<std::size_t>(position)];
}

// This and the two setters below are how the presets reach a control. A slider set in code fires
// no user action, so the stored fraction changes only through setFraction.
void v2InkModelBlendingViewController::setLimitLabelValue(inks::TonerPosition position, int percent) {
    toneSliders_->setReadOut(position, percent);
}

void v2InkModelBlendingViewController::setSliderValue(inks::TonerPosition position, int percent) {
    toneSliders_->setSliderValue(position, percent);
}

void v2InkModelBlendingViewController::setFraction(inks::TonerPosition position, double fraction) {
    toneFraction(position) = fraction;
}

// Same order as toneFractionMembers; refreshBlend passes this to blendShownOf along with the
// blend.
std::array<double, 9> v2InkModelBlendingViewController::toneFractions() const {
    return {cHP, cMP, cSP, mHP, mMP, mSP, yHP, yMP, ySP};
}

} // namespace appui
