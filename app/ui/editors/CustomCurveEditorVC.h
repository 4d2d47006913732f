#pragma once
#include <QDialog>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "app/curves/linearization/MainBoost.h"
#include "app/curves/linearization/QuadGammaAdjust.h"
#include "app/ui/editors/CustomCurveEditorDelegate.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace Ui {
class CustomCurveEditorVC;
}

namespace appui {

class QuadCurveEditorView;
class QuadCurveGraph;

// The dialog in which a whole set of ink curves is reshaped: a gamma slider
// bends every channel, a boost slider raises ink (every channel or the
// first), and one channel at a time can be redrawn by hand. The sliders never
// change the committed set: the set shown and handed on is the committed set
// bent once by each slider as it reads (the boost first, then the gamma), so
// a position means one set however it was reached, and a slider back at its
// neutral position (Boost 0, Gamma 1.00) takes its bend out again. A channel
// is redrawn as it is shown; Accept takes the bends into the committed set,
// replaces the redrawn channel and nothing else, and stands both sliders at
// their neutral positions, so that they still read what the set carries.
// Every set shown and handed on holds values a .quad file can (0 to 65535),
// so the graph, the Boost label and Finish give what Save writes.
// Finishing hands the set to the editor's delegate; Option held over Accept
// or Finish Editing turns either into Cancel.
//
// Opened by the segue "CustomCurveEditor": the presenter makes a new dialog,
// sets `editorDelegate`, `inkList` and `manualQuadInput`, then shows it.
class CustomCurveEditorVC final : public QDialog {
    Q_OBJECT
public:
    using Curves = std::vector<std::vector<double>>;
    static const QString segueIdentifier;

    explicit CustomCurveEditorVC(QWidget* parent = nullptr);
    ~CustomCurveEditorVC() override;

    CustomCurveEditorDelegate* editorDelegate = nullptr; // not owned
    QuadCurveGraph* quadCurveGraph = nullptr;
    QuadCurveEditorView* quadEditor = nullptr;
    QSlider* gammaSlider = nullptr;
    QLabel* gammaLabel = nullptr;
    QCheckBox* boostAll = nullptr;
    QSlider* boostSlider = nullptr;
    QLabel* boostLabel = nullptr;
    QComboBox* curveNameList = nullptr;
    QWidget* sliderControlStackView = nullptr;
    QWidget* editChannelButtonStackView = nullptr;
    QPushButton* acceptEditButton = nullptr;
    QPushButton* finishEditingButton = nullptr;

    std::vector<std::string> inkList;
    Curves manualQuadInput;
    Curves manualQuadOutput;
    std::vector<double> outputQuadChannelValues;
    int currentlyEditingCurve = 0;
    std::vector<double> inkSumArray;
    double gammaAdjustment = 1;
    curves::MainBoost boost;
    curves::QuadGammaAdjustD gamma;

    // The gamma slider's positions are hundredths of the gamma.
    static constexpr double gammaSliderScale = 100;

    // Each bends the committed set anew with the slider's new value.
    void gammaSliderChanged(double value);
    void boostSliderChanged(int value);

public slots:
    void curveNameSelected(int index);
    void acceptEditPressed();
    void didPressFinishEditing();
    void smoothChannelButtonPressed();
    void fill25();
    void fill50();
    void fill75();
    void zeroCurve();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void viewDidLoad();
    void viewWillAppear();
    void gammaPositionChanged(int position);
    // `manualQuadOutput` becomes the committed set bent by both sliders, and
    // is shown.
    void showBentSet();
    void standSlidersAtNeutral();
    void showOutput();
    void showBoostedEndValue();
    Curves gammaAdjusted(const Curves& curves, double gammaValue);
    void applyBoostTo(const Curves& curves);
    void showSliderState();
    // Whether a channel is open in the point editor.
    bool isEditingChannel() const;
    void resetEditorControls();
    void recomputeInkSum();

    std::unique_ptr<Ui::CustomCurveEditorVC> ui_;
};

} // namespace appui
