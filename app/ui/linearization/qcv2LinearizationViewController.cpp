#include "app/ui/linearization/qcv2LinearizationViewController.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <utility>

#include "app/curves/core/NotificationNames.h"
#include "app/curves/core/PrintedLines.h"
#include "app/curves/math/Resampling.h"
#include "app/curves/math/SampleGrid.h"
#include "app/curves/measurements/MeasurementFile.h"
#include "app/ui/graphs/MeasurementGraph.h"
#include "app/ui/graphs/QuadCurveGraph.h"
#include "app/ui/linearization/InkSampleViewPanelController.h"
#include "app/ui/linearization/MeasurementTableModel.h"
#include "app/ui/linearization/QuadCurvePane.h"
#include "app/ui/linearization/SmoothingControls.h"
#include "app/ui/widgets/FieldText.h"
#include "app/ui/widgets/OptionTitle.h"
#include "app/ui/widgets/RecentDocumentRouter.h"
#include "app/ui/widgets/UserActions.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace appui {

namespace {
const QString sortTitle = QStringLiteral("Sort Lab L*");
const QString revertTitle = QStringLiteral("Revert");

template <class Graph>
Graph* placeGraph(QWidget* place, const char* objectName) {
    auto* graph = charts::ChartViewBase::create<Graph>(place);
    graph->setObjectName(QString::fromUtf8(objectName));
    place->layout()->addWidget(graph);
    return graph;
}
} // namespace

const QStringList qcv2LinearizationViewController::openedFileExtensions{QStringLiteral("quad"), QStringLiteral("txt"),
                                                                        QStringLiteral("csv"),  QStringLiteral("ti3"),
                                                                        QStringLiteral("tsm"),  QStringLiteral("tsmc")};

bool qcv2LinearizationViewController::isMeasurementExtension(const QString& lowercasedExtension) {
    return lowercasedExtension != QStringLiteral("quad") && openedFileExtensions.contains(lowercasedExtension);
}

qcv2LinearizationViewController::qcv2LinearizationViewController(QWidget* parent)
    : QWidget(parent),
      inkSamplePanel(std::make_unique<InkSampleViewPanelController>()) {
    setupUi(this);
    measurementGraph = placeGraph<MeasurementGraph>(measurementGraphPlace, "measurementGraph");
    quadCurveGraph = placeGraph<QuadCurveGraph>(quadCurveGraphPlace, "quadCurveGraph");
    originalMeasurementsTableView = ogMeasurementTableView;
    smoothing_ =
        std::make_unique<SmoothingControls>(*movingAverageSmoothingSlider, *movingAverageSmoothingWindowSizeLabel,
                                            *splineSmoothingSlider, *splineSmoothingSliderLabel);
    quadPane_ = std::make_unique<QuadCurvePane>(*quadCurveGraph, *quadCurveFileNameLabel, *quadNotesOutlet, *OrVLabel,
                                                *GrMkLabel);
    viewDidLoad();
}

qcv2LinearizationViewController::~qcv2LinearizationViewController() = default;

void qcv2LinearizationViewController::viewDidLoad() {
    dropView->delegate = this;
    tableModel_ = new MeasurementTableModel(
        [this](int row, int column, double value) { return onEnterInTextField(row, column, value); }, this);
    originalMeasurementsTableView->setModel(tableModel_);
    connect(tableModel_, &MeasurementTableModel::editRefused, this,
            [this](const QModelIndex&, const QString& why) { showEditRefused(why); });
    originalMeasurementsTableView->setItemDelegate(new MeasurementCellDelegate(originalMeasurementsTableView));
    originalMeasurementsTableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    originalMeasurementsTableView->verticalHeader()->hide();
    // Tab moves on to the screen's next control; the arrows walk the cells,
    // and Tab in a cell being typed still takes it and opens the next one.
    // Tab walking the cells would go round them for ever, never reaching the
    // smoothing, the manual target or Save.
    originalMeasurementsTableView->setTabKeyNavigation(false);
    model.startWithRows(linearization::placeholderMeasurements());
    model.stepArray = curves::stepGrid.percents();
    // The model smooths as the controls show until a load sets them anew.
    model.avgWindowSize = loadedSmoothing;
    model.splinePercent = linearization::splinePercentOf(loadedSmoothing);
    manualCurve_ = platform::observe(curves::NotificationName::updatedManualCurveControl(),
                                     [this](const platform::Notification& n) { updateManualCurveWithNotification(n); });
    new OptionTitle(*sortButton, sortTitle, revertTitle);
    connectActions();
    reloadTable();
}

void qcv2LinearizationViewController::connectActions() {
    auto& f = form();
    connect(f.loadMeasurmentData, &QPushButton::clicked, this, &qcv2LinearizationViewController::loadMeasurmentData);
    connect(sortButton, &QPushButton::clicked, this, &qcv2LinearizationViewController::sortMeasurements);
    connect(f.findErrorsButtonPressed, &QPushButton::clicked, this,
            &qcv2LinearizationViewController::findErrorsButtonPressed);
    smoothing_->connectActions({[this](int position) { didChangeMovingAverageSmoothingSlider(position); },
                                [this] { didChangeSmoothingWindowSizeTextEntrie(); },
                                [this](int position) { didChangeSplineSmoothingSlider(position); },
                                [this] { didChangeSplineSmoothingTextField(); }});
    for (QSlider* slider : {movingAverageSmoothingSlider, splineSmoothingSlider})
        onUserSliderDrag(
            slider, [this] { smoothingDragStarted(); },
            [this](bool backWherePressed) { smoothingDragEnded(backWherePressed); });
    connect(f.loadQuadFilePressed, &QPushButton::clicked, this, &qcv2LinearizationViewController::loadQuadFilePressed);
    QAbstractButton* const channelButtons[] = {showKCurve,  showCCurve,  showMCurve,   showYCurve, showLCCurve,
                                               showLMCurve, showLKCurve, showLLKCurve, OrVLabel,   GrMkLabel};
    for (std::size_t position = 0; position < std::size(channelButtons); ++position)
        connect(channelButtons[position], &QAbstractButton::clicked, this,
                [this, position](bool on) { showChannelCurve(position, on); });
    connect(f.toggleQuadCurveVisibilityStackView, &QAbstractButton::clicked, this,
            &qcv2LinearizationViewController::toggleQuadCurveVisibilityStackView);
    connect(f.showSampleViewPanelButtonPressed, &QPushButton::clicked, this,
            &qcv2LinearizationViewController::showSampleViewPanelButtonPressed);
    connect(ShowManualCurve, &QPushButton::clicked, this, [this] { performSegue(QStringLiteral("ShowManualCurve")); });
    connect(CustomCurveEditor, &QPushButton::clicked, this,
            [this] { performSegue(QStringLiteral("CustomCurveEditor")); });
    onUserPopUpChoice(exportFileOptionsPopupButton, [this](int index) { exportOptionsPopupSelectionDidChange(index); });
    connect(f.saveButtonPressed, &QPushButton::clicked, this, &qcv2LinearizationViewController::saveButtonPressed);
}

void qcv2LinearizationViewController::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    reloadTable();
}

void qcv2LinearizationViewController::reloadTable() {
    tableModel_->showRows(linearization::tableRowsOf(model, errorIndexies));
}

void qcv2LinearizationViewController::showDmax() { dMaxLabel->setText(twoDecimals(model.dmax)); }

// --- the one road -----------------------------------------------------------

void qcv2LinearizationViewController::recompute(Change change, bool held) {
    switch (change) {
    case Change::correction:
    case Change::measurementTyped:
        model.updateCorrection();
        // Without measurements there is no correction, and nothing to say
        // about the quad either.
        if (model.correctionCurve->correctionCurveArray) updateCorrectedQuad(held);
        break;
    case Change::quadFile: updateCorrectedQuad(held); break;
    case Change::quadCurvesShown: break;
    }
    show(linearization::shownOf(model, channelShown, change));
}

void qcv2LinearizationViewController::updateCorrectedQuad(bool held) {
    if (!model.linearizeQuad()) return;
    curves_.computed(*model.quadData->outputQuadCurveArray, held);
    if (curves_.holdsEdits()) model.takeEditedCurves(curves_.inForce());
}

void qcv2LinearizationViewController::show(linearization::LinearizationShown shown) {
    if (shown.lightness) updateMeasurementGraph(std::move(*shown.lightness));
    if (shown.ramps) postRamps(std::move(*shown.ramps));
    if (shown.quadCurves) drawQuadCurveGraph(std::move(*shown.quadCurves));
}

void qcv2LinearizationViewController::updateMeasurementGraph(LightnessCurves lightness) {
    measurementGraph->plotLightness(std::move(lightness));
}

void qcv2LinearizationViewController::drawQuadCurveGraph(linearization::QuadCurvesShown curves) {
    if (curves.corrected) quadCurveArrayForGraph = curves.curves;
    quadPane_->showCurves(std::move(curves));
}

void qcv2LinearizationViewController::postColorInkArrays(const std::vector<curves::CIELab>& first,
                                                         const std::vector<curves::CIELab>& second) {
    postRamps(linearization::rampsForPanels(first, second));
}

void qcv2LinearizationViewController::postRamps(LabRampsPayload ramps) {
    if (ramps == rampsPosted_) return;
    rampsPosted_ = ramps;
    platform::NotificationCenter::defaultCenter().post(curves::NotificationName::updatedColorInkArrays(),
                                                       std::move(ramps));
}

// --- loading measurements ---------------------------------------------------

bool qcv2LinearizationViewController::takeMeasurementFile(const std::shared_ptr<curves::MeasurementFile>& file) {
    // A load that fails has shown its alert and left the model as it was;
    // the screen then keeps showing what it showed, under the old name.
    if (!file) return false;
    if (!model.loadMeasurements(*file)) {
        // Open Recent lists only files that load.
        platform::forgetRecentDocument(file->path);
        return false;
    }
    // The panels show the rows as read until the correction follows.
    postColorInkArrays(model.rawMeasurements, {});
    // Rows flagged in the file before are not this file's rows: its flags
    // come from its own find-errors run. Curves edited from the file before
    // go with it.
    errorIndexies.clear();
    curves_.startAfresh();
    reloadTable();
    showDmax();
    model.restartCorrection();
    // A new file starts with the straight target: an open dialog shows it.
    showManualTargetInDialog();
    measurementFileNameLabel->setText(QString::fromStdString(file->filename.value_or(std::string())));
    return true;
}

void qcv2LinearizationViewController::loadMeasurmentData() {
    if (!takeMeasurementFile(curves::chooseMeasurementFile())) return;
    // A load from the panel starts both strengths at 33: the window is 33
    // itself, not 33 x 0.64.
    smoothing_->showValue(loadedSmoothing);
    model.avgWindowSize = loadedSmoothing;
    model.splinePercent = linearization::splinePercentOf(loadedSmoothing);
    recompute(Change::correction);
}

void qcv2LinearizationViewController::openFile(const std::filesystem::path& file) { handleDroppedFile(file); }

void qcv2LinearizationViewController::handleDroppedFile(const std::filesystem::path& file) {
    handleDroppedFiles({file});
}

void qcv2LinearizationViewController::handleDroppedFiles(const std::vector<std::filesystem::path>& files) {
    // In the order given: a .quad after measurements is corrected by them, so
    // the model corrects each measurement file as it comes; the screen then
    // shows the measurements that stayed once, at the end.
    bool measurementsTaken = false;
    for (const auto& file : files) {
        const auto extension = RecentDocumentRouter::extensionOf(file);
        if (extension == QStringLiteral("quad")) {
            // A .quad that cannot be corrected yet (no measurements so far)
            // stays loaded; the files after it are taken all the same.
            if (takeQuadFile(curves::QuadDataFile::openQuadFile(file))) recompute(Change::quadFile);
        } else if (isMeasurementExtension(extension)) {
            // Every kind the drop view takes as measurements loads as
            // measurements, at the smoothing the controls show.
            if (!takeMeasurementFile(curves::loadMeasurementFile(file))) continue;
            model.updateCorrection();
            measurementsTaken = true;
        }
    }
    if (measurementsTaken) recompute(Change::correction);
}

// --- smoothing --------------------------------------------------------------

void qcv2LinearizationViewController::didChangeMovingAverageSmoothingSlider(int position) {
    applyMovingAverageWindow(smoothing_->windowOfSliderMove(position));
}

void qcv2LinearizationViewController::didChangeSmoothingWindowSizeTextEntrie() {
    if (const auto window = smoothing_->windowOfTypedValue()) applyMovingAverageWindow(*window);
}

void qcv2LinearizationViewController::applyMovingAverageWindow(int window) {
    model.avgWindowSize = window;
    recompute(Change::correction, smoothingDragHeld());
}

void qcv2LinearizationViewController::didChangeSplineSmoothingSlider(int position) {
    applySplineSmoothing(smoothing_->strengthOfSliderMove(position));
}

void qcv2LinearizationViewController::didChangeSplineSmoothingTextField() {
    if (const auto strength = smoothing_->strengthOfTypedValue()) applySplineSmoothing(*strength);
}

void qcv2LinearizationViewController::applySplineSmoothing(double strength) {
    model.splinePercent = linearization::splinePercentOf(strength);
    recompute(Change::correction, smoothingDragHeld());
}

bool qcv2LinearizationViewController::smoothingDragHeld() const {
    return movingAverageSmoothingSlider->isSliderDown() || splineSmoothingSlider->isSliderDown();
}

void qcv2LinearizationViewController::smoothingDragStarted() {
    smoothingAtPress_ = Smoothing{model.avgWindowSize, model.splinePercent};
}

// A handle let go where it was pressed asks for nothing: the smoothing in
// force at the press comes back, also one no position gives (a load's window
// of 33). Otherwise the drag ends on the result of its last step.
void qcv2LinearizationViewController::smoothingDragEnded(bool backWherePressed) {
    const auto atPress = std::exchange(smoothingAtPress_, std::nullopt);
    if (backWherePressed && atPress &&
        (atPress->window != model.avgWindowSize || atPress->splinePercent != model.splinePercent)) {
        model.avgWindowSize = atPress->window;
        model.splinePercent = atPress->splinePercent;
        recompute(Change::correction);
        return;
    }
    if (!curves_.settle()) return;
    if (curves_.holdsEdits()) model.takeEditedCurves(curves_.inForce());
    show(linearization::shownOf(model, channelShown, Change::quadCurvesShown));
}

// --- sort, revert and find errors -------------------------------------------

void qcv2LinearizationViewController::sortMeasurements() {
    if (sortButton->text() == revertTitle) {
        if (!model.revertToOpenedMeasurements()) return;
    } else {
        model.sortMeasurements();
    }
    reloadTable();
    measurementsChanged(Change::correction);
}

void qcv2LinearizationViewController::measurementsChanged(Change change) {
    model.reloadMeasurements();
    showDmax();
    recompute(change);
}

void qcv2LinearizationViewController::findErrorsButtonPressed() {
    if (model.rawMeasurements.empty()) return;
    findMeasurementErrors(model.rawMeasurements);
    reloadTable();
}

void qcv2LinearizationViewController::findMeasurementErrors(const std::vector<curves::CIELab>& lab) {
    errorIndexies = linearization::findMeasurementErrors(lab);
}

// --- manual target and table edits ------------------------------------------

void qcv2LinearizationViewController::updateManualCurveWithNotification(const platform::Notification& notification) {
    const auto* curve = std::any_cast<ManualCurvePayload>(&notification.object);
    if (!curve) return;
    auto target = linearization::manualTargetOfCurve(curve->curve);
    if (!target) return;
    manualTargetPoints_ = curve->points;
    manualTargetOfPoints_ = *target;
    model.manualCurve = std::move(*target);
    recompute(Change::correction, curve->dragHeld);
    if (!model.correctionCurve->correctionCurveArray || !model.quadData)
        platform::printToStandardOutput(curves::printed::nothingToLinearize);
}

void qcv2LinearizationViewController::showEditRefused(const QString& why) {
    // Shown, as every alert is, once the event has returned: here once the
    // table's editor has closed, not while the commit takes it down.
    platform::showAlert({platform::AlertStyle::warning, "Measurement Not Changed", why.toStdString()});
}

bool qcv2LinearizationViewController::onEnterInTextField(int row, int column, double value) {
    if (row < 0 || static_cast<std::size_t>(row) >= model.rawMeasurements.size()) return false;
    // Only a value a loaded file could hold is taken; the row keeps its own.
    const auto step = static_cast<std::size_t>(row);
    const auto edited = MeasurementTableModel::editedRow(model.rawMeasurements[step], column, value);
    if (!edited) return false;
    // A measured row typed again as it is asks for nothing: taken, it would
    // have the sample panels show the rows as typed in place of the smoothed
    // ones, for nothing. (Curves finished in an editor stay either way: the
    // correction comes out the same.) A placeholder row typed as it shows
    // becomes a measurement.
    const bool measured = step < model.rawMeasurementsMeasured.size() && model.rawMeasurementsMeasured[step];
    if (measured && *edited == model.rawMeasurements[step]) return true;
    if (!model.editMeasurement(step, *edited)) return false;
    // The corrected curves follow the edited measurements too, so a later
    // export never writes curves of the table as it was.
    measurementsChanged(Change::measurementTyped);
    return true;
}

} // namespace appui
