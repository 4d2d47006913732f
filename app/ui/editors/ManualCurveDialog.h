#pragma once
#include <QDialog>
#include <QPointF>
#include <QVector>
#include <memory>
#include <string>

#include "app/ui/editors/ManualCurveEditorDelegate.h"

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace appui {

class TypedFieldTaker;
class v2CurveEditorView;

// What the two manual-curve dialogs share: a v2CurveEditorView whose edited
// point shows as input and output percentages in two fields that can be
// typed into, a button applying a standard compression curve, and an OK
// button that turns into Reset while Option is held over it. Every curve the
// editor reports (only once the user has changed it) is posted under the
// dialog's notification name, with the points it was drawn through.
//
// A typed value is taken on Return or when its field is left, and only when
// the text is wholly a number within the point's range (an output within
// 0 ... 100, an input within its neighbours' inputs; the end points keep
// theirs) and a point is chosen; otherwise an alert says why and the point
// and the field keep what was in force. A field left empty shows the value in
// force again.
//
// Keys: Return in a field takes its value and leaves the dialog open; Return
// in the curve presses OK, on a button presses it; Escape closes the dialog
// as its close button does, leaving the target in force as it is (Escape
// during a press in the curve is the curve's: it calls off the press).
class ManualCurveDialog : public QDialog, public ManualCurveEditorDelegate {
    Q_OBJECT
public:
    ~ManualCurveDialog() override;

    double currentInputValue = 0;
    double currentOutputValue = 0;

    QPushButton* okButton = nullptr;
    v2CurveEditorView* curveEditor = nullptr;
    QLineEdit* inputValueLabel = nullptr;
    QLineEdit* outputValueLabel = nullptr;

    void curveDidChange() override;
    void pointDidChange(double x, double y) override;

    // Shows the target in force: its points, in percent of the box (the
    // straight target's when empty). Nothing is posted until the user edits;
    // points the dialog itself last posted are left as they are, with the
    // point chosen.
    void showTarget(const QVector<QPointF>& percentPoints);

public slots:
    void didPressOKButton();
    void useStandardCompression();
    void inputLabelDidChange();
    void outputLabelDidChange();

protected:
    explicit ManualCurveDialog(QWidget* parent);

    // Called by the subclass once its interface is built: takes the outlets
    // and connects the actions.
    void viewDidLoad(QPushButton* ok, v2CurveEditorView* editor, QLineEdit* input, QLineEdit* output,
                     QPushButton* standardCompression);

    virtual const std::string& notificationName() const = 0;
    // What OK does when it is not Reset.
    virtual void closeDialog() = 0;

    void keyPressEvent(QKeyEvent* event) override;

private:
    void postCurve();
    // Moves the chosen point to the value typed into one field, the other
    // coordinate kept as it is in force.
    void takeTypedValue(QLineEdit* field, bool input);
    void refuseTypedValue(const QString& why);
    // No point shown in the fields (Reset, a target shown anew).
    void clearFields();
    // The fields show the chosen point as it is in force (empty without one).
    void showPointInForce();

    // The points of the last curve posted or target shown, in percent.
    QVector<QPointF> shownTarget_;
    std::unique_ptr<TypedFieldTaker> inputTaker_;
    std::unique_ptr<TypedFieldTaker> outputTaker_;
};

} // namespace appui
