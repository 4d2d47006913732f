#include "app/ui/editors/ManualCurveDialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/ui/editors/v2CurveEditorView.h"
#include "app/ui/widgets/FieldText.h"
#include "app/ui/widgets/HoverTracker.h"
#include "app/ui/widgets/NotificationPayloads.h"
#include "platform/FatalError.h"
#include "platform/NotificationCenter.h"
#include "platform/Services.h"

namespace appui {

namespace {
const QString okTitle = QStringLiteral("OK");
const QString resetTitle = QStringLiteral("Reset");
} // namespace

ManualCurveDialog::ManualCurveDialog(QWidget* parent) : QDialog(parent) {}

void ManualCurveDialog::viewDidLoad(QPushButton* ok, v2CurveEditorView* editor, QLineEdit* input, QLineEdit* output,
                                    QPushButton* standardCompression) {
    platform::precondition(ok != nullptr && editor != nullptr && input != nullptr && output != nullptr &&
                               standardCompression != nullptr,
                           "ManualCurveDialog::viewDidLoad: a control missing from the dialog's resource");
    okButton = ok;
    curveEditor = editor;
    inputValueLabel = input;
    outputValueLabel = output;

    curveEditor->delegate = this;
    curveEditor->outputCurveValues = curveEditor->scale;
    new HoverTracker(
        okButton, [this] { mouseEntered(); }, [this] { mouseExited(); });

    connect(okButton, &QPushButton::clicked, this, &ManualCurveDialog::didPressOKButton);
    connect(standardCompression, &QPushButton::clicked, this, &ManualCurveDialog::useStandardCompression);
    connect(inputValueLabel, &QLineEdit::returnPressed, this, &ManualCurveDialog::inputLabelDidChange);
    connect(outputValueLabel, &QLineEdit::returnPressed, this, &ManualCurveDialog::outputLabelDidChange);
}

void ManualCurveDialog::mouseEntered() {
    if (optionKeyHeld()) okButton->setText(resetTitle);
}

void ManualCurveDialog::mouseExited() { okButton->setText(okTitle); }

void ManualCurveDialog::didPressOKButton() {
    if (okButton->text() != resetTitle) {
        closeDialog();
        return;
    }
    // The curve held before the reset goes out first, then the straight one
    // at the next drawing.
    postCurve();
    curveEditor->resetToStraight();
    clearFields();
}

void ManualCurveDialog::clearFields() {
    currentInputValue = 0;
    currentOutputValue = 0;
    inputValueLabel->setText(QString());
    outputValueLabel->setText(QString());
}

void ManualCurveDialog::showTarget(const QVector<QPointF>& percentPoints) {
    const QVector<QPointF> target =
        percentPoints.isEmpty() ? v2CurveEditorView::straightPercentPoints() : percentPoints;
    if (target == shownTarget_) return;
    shownTarget_ = target;
    curveEditor->startFrom(target);
    clearFields();
}

void ManualCurveDialog::useStandardCompression() {
    const double w = curveEditor->maxX();
    const double h = curveEditor->maxY();
    curveEditor->setControlPoints({{0, 0}, {0.12 * w, 0.1 * h}, {0.5 * w, 0.48 * h}, {0.8 * w, 0.8 * h}, {w, h}});
}

void ManualCurveDialog::inputLabelDidChange() { takeTypedValue(inputValueLabel, true); }
void ManualCurveDialog::outputLabelDidChange() { takeTypedValue(outputValueLabel, false); }

void ManualCurveDialog::takeTypedValue(QLineEdit* field, bool input) {
    const QString name = input ? QStringLiteral("Input") : QStringLiteral("Output");
    const double inForce = input ? currentInputValue : currentOutputValue;
    if (!curveEditor->hasCurrentPoint()) {
        field->setText(QString());
        refuseTypedValue(QStringLiteral("No point is chosen: click a point of the curve, or press Tab in it, then "
                                        "type its input or output."));
        return;
    }
    // A typo read as the number it starts with, or as 0, would move the
    // point somewhere the user never asked for.
    const auto number = typedNumber(field->text());
    if (!number) {
        const QString why = refusal(notANumber(field->text()), name, twoDecimals(inForce));
        field->setText(twoDecimals(inForce));
        refuseTypedValue(why);
        return;
    }
    const double percentX = input ? *number : currentInputValue;
    const double percentY = input ? currentOutputValue : *number;
    // The editor holds the input between the neighbours and the output in
    // the box, and reports where the point went: the fields show it.
    curveEditor->moveCurrentPoint({curveEditor->maxX() * (percentX / 100), curveEditor->maxY() * (percentY / 100)});
}

void ManualCurveDialog::refuseTypedValue(const QString& why) {
    platform::showAlert({platform::AlertStyle::warning, "Point Not Moved", why.toStdString()});
}

void ManualCurveDialog::pointDidChange(double x, double y) {
    currentInputValue = x / curveEditor->maxX() * 100;
    currentOutputValue = y / curveEditor->maxY() * 100;
    inputValueLabel->setText(twoDecimals(currentInputValue));
    outputValueLabel->setText(twoDecimals(currentOutputValue));
}

void ManualCurveDialog::curveDidChange() { postCurve(); }

void ManualCurveDialog::postCurve() {
    ManualCurvePayload payload{curveEditor->outputCurveValues, curveEditor->percentPoints()};
    shownTarget_ = payload.points;
    platform::NotificationCenter::defaultCenter().post(notificationName(), std::move(payload));
}

} // namespace appui
