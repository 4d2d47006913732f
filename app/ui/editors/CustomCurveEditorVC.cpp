#include "app/ui/editors/CustomCurveEditorVC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "Numerics/Numerics.h"
#include "app/curves/linearization/BinaryLinearization.h"
#include "app/curves/math/Resampling.h"
#include "app/curves/quad/QuadText.h"
#include "app/ui/editors/QuadCurveEditorView.h"
#include "app/ui/graphs/QuadCurveGraph.h"
#include "app/ui/widgets/FieldText.h"
#include "app/ui/widgets/InkDisplayColors.h"
#include "app/ui/widgets/OptionTitle.h"
#include "app/ui/widgets/UserActions.h"
#include "ui_CustomCurveEditorVC.h"

namespace appui {

namespace {
const QString cancelTitle = QStringLiteral("Cancel");
const QString acceptTitle = QStringLiteral("Accept");
const QString finishTitle = QStringLiteral("Finish Editing");

// The set the editor starts from when it is handed none: a linear first
// channel and seven empty ones.
CustomCurveEditorVC::Curves defaultCurveSet() {
    CustomCurveEditorVC::Curves set{curves::linspace(256, 0, 65535)};
    set.resize(8, std::vector<double>(256, 0.0));
    return set;
}

// A channel kept to what a .quad file holds, 0 to 65535: a bend past full
// ink stands at full ink and a swing below none at 0, so that what the
// dialog shows, labels and hands on is what Save writes.
void keepWithinFileRange(std::vector<double>& channel) {
    for (double& v : channel) v = std::clamp(v, 0.0, double{curves::quadtext::maximumValue});
}

void keepWithinFileRange(CustomCurveEditorVC::Curves& set) {
    for (auto& channel : set) keepWithinFileRange(channel);
}

bool isWholeChannel(const std::vector<double>& curve) {
    if (curve.size() != 256) return false;
    for (double v : curve)
        if (!std::isfinite(v)) return false;
    return true;
}
} // namespace

const QString CustomCurveEditorVC::segueIdentifier = QStringLiteral("CustomCurveEditor");

CustomCurveEditorVC::CustomCurveEditorVC(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::CustomCurveEditorVC>()) {
    ui_->setupUi(this);
    quadCurveGraph = charts::ChartViewBase::create<QuadCurveGraph>(ui_->quadCurveGraphPlace);
    quadCurveGraph->setObjectName(QStringLiteral("quadCurveGraph"));
    ui_->quadCurveGraphPlace->layout()->addWidget(quadCurveGraph);
    quadEditor = ui_->quadEditor;
    gammaSlider = ui_->gammaSlider;
    gammaLabel = ui_->gammaLabel;
    boostAll = ui_->boostAll;
    boostSlider = ui_->boostSlider;
    boostLabel = ui_->boostLabel;
    curveNameList = ui_->curveNameList;
    sliderControlStackView = ui_->sliderControlStackView;
    editChannelButtonStackView = ui_->editChannelButtonStackView;
    acceptEditButton = ui_->acceptEditButton;
    finishEditingButton = ui_->finishEditingButton;

    gamma.gammaAdjustment = 1;
    gamma.ramp = curves::linspace(256, 0, 1);
    editChannelButtonStackView->hide();
    viewDidLoad();
}

CustomCurveEditorVC::~CustomCurveEditorVC() = default;

void CustomCurveEditorVC::viewDidLoad() {
    new OptionTitle(*acceptEditButton, acceptTitle, cancelTitle);
    new OptionTitle(*finishEditingButton, finishTitle, cancelTitle);

    // With tracking (the default, kept) a drag's steps arrive as moves, and
    // its release moves nothing further.
    gammaSlider->setTracking(true);
    boostSlider->setTracking(true);
    onUserSliderMove(gammaSlider, [this](int position) { gammaPositionChanged(position); });
    onUserSliderMove(boostSlider, [this](int position) { boostSliderChanged(position); });
    // The box says which channels the boost raises: the set shown follows it
    // at once.
    connect(boostAll, &QCheckBox::clicked, this, &CustomCurveEditorVC::showBentSet);
    connect(curveNameList, &QComboBox::activated, this, &CustomCurveEditorVC::curveNameSelected);
    connect(acceptEditButton, &QPushButton::clicked, this, &CustomCurveEditorVC::acceptEditPressed);
    connect(finishEditingButton, &QPushButton::clicked, this, &CustomCurveEditorVC::didPressFinishEditing);
    connect(ui_->smoothChannelButtonPressed, &QPushButton::clicked, this,
            &CustomCurveEditorVC::smoothChannelButtonPressed);
    connect(ui_->fill25, &QPushButton::clicked, this, &CustomCurveEditorVC::fill25);
    connect(ui_->fill50, &QPushButton::clicked, this, &CustomCurveEditorVC::fill50);
    connect(ui_->fill75, &QPushButton::clicked, this, &CustomCurveEditorVC::fill75);
    connect(ui_->zeroCurve, &QPushButton::clicked, this, &CustomCurveEditorVC::zeroCurve);
}

void CustomCurveEditorVC::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) viewWillAppear();
}

void CustomCurveEditorVC::viewWillAppear() {
    curveNameList->show();
    acceptEditButton->hide();
    quadEditor->show();
    curveNameList->clear();
    for (const auto& name : inkList) curveNameList->addItem(QString::fromStdString(name));
    quadEditor->replacePoints({{0, 0}, {QuadCurveEditorView::lastInput, QuadCurveEditorView::fullInk}});

    if (manualQuadInput.empty()) manualQuadInput = defaultCurveSet();
    boost.setUp();
    quadCurveGraph->inkList = inkList;
    showBentSet();
    quadEditor->hide();
    ui_->quadCurveGraphPlace->show();
}

CustomCurveEditorVC::Curves CustomCurveEditorVC::gammaAdjusted(const Curves& curves, double gammaValue) {
    gamma.inputValues = curves;
    gamma.gammaAdjustment = gammaValue;
    // A gamma of 1 asks for no change. Linearizing against its straight
    // target reads every value where its own sample lies, which gives a
    // smooth curve back to the last bits or so; but the curve expanded
    // between the samples swings at a step or a kink, and the values beside
    // one would move by up to some tens of units, again at each opening of
    // the editor. So the curves are handed on as they are.
    if (gammaValue == 1) {
        gamma.outputValues = curves;
        return curves;
    }
    const auto target = gamma.adjust();
    gamma.outputValues = curves::BinaryLinearization(target, gamma.inputValues).linearizedOutputQuadArray;
    return gamma.outputValues;
}

void CustomCurveEditorVC::gammaPositionChanged(int position) { gammaSliderChanged(position / gammaSliderScale); }

void CustomCurveEditorVC::gammaSliderChanged(double value) {
    // The slider's range stays above 0; a value that is not, would divide by
    // zero in the adjustment and is not taken.
    if (!(value > 0) || !std::isfinite(value)) return;
    gammaLabel->setText(twoDecimals(2 - value));
    gammaAdjustment = value;
    showBentSet();
}

void CustomCurveEditorVC::applyBoostTo(const Curves& curves) {
    boost.inputInksArray = curves;
    boost.boost = boost.boostInput;
    boost.computeInkSumBoost();
    boost.applyBoost();
}

void CustomCurveEditorVC::boostSliderChanged(int value) {
    boost.boostInput = value;
    showBentSet();
}

// Every bend starts from the committed set, never from a set already bent:
// bending the shown set again at each step or each release would compound
// the steps, and the same position would stand for other curves after every
// commit. Each bend gives a set a file can hold, so the gamma bends the
// boosted set as it would be saved.
void CustomCurveEditorVC::showBentSet() {
    applyBoostTo(manualQuadInput);
    Curves boosted = manualQuadInput;
    if (boostAll->isChecked())
        boosted = boost.outputInksArray;
    else if (!boosted.empty() && !boost.outputInksArray.empty())
        boosted.front() = boost.outputInksArray.front();
    keepWithinFileRange(boosted);
    manualQuadOutput = gammaAdjusted(boosted, gammaAdjustment);
    keepWithinFileRange(manualQuadOutput);
    showOutput();
    showBoostedEndValue();
}

// Set in code, the sliders send no move: the set they bend is already the
// one shown.
void CustomCurveEditorVC::standSlidersAtNeutral() {
    gammaAdjustment = 1;
    gammaSlider->setValue(static_cast<int>(gammaSliderScale));
    gammaLabel->setText(twoDecimals(2 - gammaAdjustment));
    boost.boostInput = 0;
    boostSlider->setValue(0);
}

void CustomCurveEditorVC::showBoostedEndValue() {
    if (manualQuadOutput.empty() || manualQuadOutput.front().empty()) return;
    boostLabel->setText(twoDecimals(manualQuadOutput.front().back() / 655.35));
}

void CustomCurveEditorVC::curveNameSelected(int index) {
    if (index < 0 || index >= curveNameList->count()) return;
    const auto channel = static_cast<std::size_t>(index);
    if (channel >= manualQuadOutput.size()) return;
    // The channel being edited, chosen again, is already open: loading it
    // anew would drop the edit.
    if (isEditingChannel() && index == currentlyEditingCurve) return;
    acceptEditButton->show();
    ui_->quadCurveGraphPlace->hide();
    quadEditor->show();
    currentlyEditingCurve = index;
    // The channel as it is shown, bends and all.
    const auto points = quadEditor->loadQuadCurve(manualQuadOutput[channel]).first;
    quadEditor->originalCurveValues = points;
    quadEditor->replacePoints(points);
    quadEditor->lineColor = inkDisplayColor(curveNameList->itemText(index).toStdString());
    quadEditor->update();
    boostSlider->setEnabled(false);
    gammaSlider->setEnabled(false);
    sliderControlStackView->hide();
    editChannelButtonStackView->show();
    finishEditingButton->hide();
}

void CustomCurveEditorVC::acceptEditPressed() {
    if (acceptEditButton->text() == cancelTitle) {
        showSliderState();
        return;
    }
    if (manualQuadInput.empty()) return;
    // A drawing left as it was loaded is no edit: the set stays as it is.
    if (quadEditor->inputCurveValues == quadEditor->originalCurveValues) {
        showSliderState();
        return;
    }
    // The channel as the editor shows it: changed only where points were.
    quadEditor->updateOutputCurve();
    outputQuadChannelValues = quadEditor->editedChannel();
    // A drawing that gives no whole channel (points that make no curve)
    // leaves the channel as it was rather than writing a short one.
    const auto index = static_cast<std::size_t>(currentlyEditingCurve);
    if (isWholeChannel(outputQuadChannelValues) && index < manualQuadOutput.size()) {
        // The channel was loaded as shown, so the bends of the sliders become
        // the committed set's, and the sliders go back to where they bend
        // nothing: the set carries each bend once, and Accept changes no
        // channel but the one redrawn. The values drawn anew are rounded to
        // whole units; those the edit left as loaded stay as they are.
        auto& channel = manualQuadOutput[index];
        std::vector<double> edited = outputQuadChannelValues;
        for (std::size_t i = 0; i < edited.size(); ++i)
            if (i >= channel.size() || edited[i] != channel[i]) edited[i] = std::round(edited[i]);
        keepWithinFileRange(edited);
        channel = std::move(edited);
        manualQuadInput = manualQuadOutput;
        standSlidersAtNeutral();
        recomputeInkSum();
        showOutput();
        showBoostedEndValue();
    }
    showSliderState();
}

void CustomCurveEditorVC::recomputeInkSum() {
    std::vector<double> totals(256, 0.0);
    std::vector<double> level;
    for (std::size_t i = 0; i < totals.size(); ++i) {
        level.clear();
        for (const auto& curve : manualQuadOutput)
            if (i < curve.size()) level.push_back(curve[i]);
        totals[i] = level.empty() ? 0.0 : numerics::sum(level);
    }
    inkSumArray = curves::normalizeToUnit(totals);
    curves::scaleInPlace(inkSumArray, 100);
}

bool CustomCurveEditorVC::isEditingChannel() const { return quadEditor->isVisibleTo(this); }

// Back from a channel edit to the sliders and the graph. The controls of the
// edit go; the keyboard, when one of them had it, goes to the channel
// pop-up, the next thing a keyboard user wants, rather than to wherever Qt
// would move it from a hidden control.
void CustomCurveEditorVC::showSliderState() {
    if (QWidget* focus = focusWidget();
        focus && (focus == quadEditor || focus == acceptEditButton || editChannelButtonStackView->isAncestorOf(focus)))
        curveNameList->setFocus(Qt::OtherFocusReason);
    quadEditor->hide();
    ui_->quadCurveGraphPlace->show();
    boostSlider->setEnabled(true);
    gammaSlider->setEnabled(true);
    acceptEditButton->hide();
    sliderControlStackView->show();
    editChannelButtonStackView->hide();
    finishEditingButton->show();
}

void CustomCurveEditorVC::didPressFinishEditing() {
    if (finishEditingButton->text() == cancelTitle) {
        close();
        return;
    }
    if (editorDelegate) editorDelegate->didUpdateCurves(manualQuadOutput);
    resetEditorControls();
    close();
}

void CustomCurveEditorVC::resetEditorControls() {
    manualQuadInput.clear();
    manualQuadOutput.clear();
    outputQuadChannelValues.clear();
    inkSumArray.clear();
    currentlyEditingCurve = 0;
    curveNameList->hide();
    acceptEditButton->hide();
    quadEditor->hide();
    curveNameList->clear();
    quadEditor->replacePoints({{0, 0}, {QuadCurveEditorView::lastInput, QuadCurveEditorView::fullInk}});
}

void CustomCurveEditorVC::smoothChannelButtonPressed() { quadEditor->smoothPoints(); }
void CustomCurveEditorVC::fill25() { quadEditor->fillToStepPoint(quadEditor->step25Point); }
void CustomCurveEditorVC::fill50() { quadEditor->fillToStepPoint(quadEditor->step50Point); }
void CustomCurveEditorVC::fill75() { quadEditor->fillToStepPoint(quadEditor->step75Point); }
void CustomCurveEditorVC::zeroCurve() { quadEditor->zeroCurve(); }

void CustomCurveEditorVC::showOutput() {
    quadCurveGraph->quadCurve = manualQuadOutput;
    quadCurveGraph->plotQuadCurves();
}

} // namespace appui
