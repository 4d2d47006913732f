#include "app/ui/editors/ManualCurveDialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/ui/editors/v2CurveEditorView.h"
#include "app/ui/widgets/FieldText.h"
#include "app/ui/widgets/NotificationPayloads.h"
#include "app/ui/widgets/OptionTitle.h"
#include "app/ui/widgets/TypedFieldTaker.h"
#include "platform/FatalError.h"
#include "platform/NotificationCenter.h"
#include "platform/Services.h"

namespace appui {

namespace {
const QString okTitle = QStringLiteral("OK");
const QString resetTitle = QStringLiteral("Reset");
} // namespace

ManualCurveDialog::ManualCurveDialog(QWidget* parent) : QDialog(parent) {}

ManualCurveDialog::~ManualCurveDialog() = default;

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
    new OptionTitle(*okButton, okTitle, resetTitle);

    connect(okButton, &QPushButton::clicked, this, &ManualCurveDialog::didPressOKButton);
    connect(standardCompression, &QPushButton::clicked, this, &ManualCurveDialog::useStandardCompression);
    inputTaker_ = std::make_unique<TypedFieldTaker>(*inputValueLabel, [this] { inputLabelDidChange(); });
    outputTaker_ = std::make_unique<TypedFieldTaker>(*outputValueLabel, [this] { outputLabelDidChange(); });
}

void ManualCurveDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // As the close button: what is in force stays as it is.
        close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A field has taken its value already and the dialog stays open, so
        // that several values can be typed one after another.
        if (focusWidget() == curveEditor)
            okButton->click();
        else if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        return;
    default: QDialog::keyPressEvent(event);
    }
}

void ManualCurveDialog::didPressOKButton() {
    if (okButton->text() != resetTitle) {
        closeDialog();
        return;
    }
    // The curve held before the reset goes out first, then the straight one.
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
    curveEditor->setControlPoints({{0, 0}, {12, 10}, {50, 48}, {80, 80}, {100, 100}});
    showPointInForce();
}

void ManualCurveDialog::showPointInForce() {
    if (!curveEditor->hasCurrentPoint()) {
        clearFields();
        return;
    }
    const QPointF point = curveEditor->inputCurveValues[curveEditor->currentIndex];
    pointDidChange(point.x(), point.y());
}

void ManualCurveDialog::inputLabelDidChange() { takeTypedValue(inputValueLabel, true); }
void ManualCurveDialog::outputLabelDidChange() { takeTypedValue(outputValueLabel, false); }

void ManualCurveDialog::takeTypedValue(QLineEdit* field, bool input) {
    const QString name = input ? QStringLiteral("Input") : QStringLiteral("Output");
    const QString typed = field->text().trimmed();
    // A field left empty asks for nothing: it shows what is in force again.
    if (typed.isEmpty()) {
        showPointInForce();
        return;
    }
    if (!curveEditor->hasCurrentPoint()) {
        showPointInForce();
        refuseTypedValue(QStringLiteral("No point is chosen: click a point of the curve, or press Tab in it, then "
                                        "type its input or output."));
        return;
    }
    const double inForce = input ? currentInputValue : currentOutputValue;
    const auto refuse = [&](const QString& why) {
        // The field shows what is in force before the alert takes the focus.
        showPointInForce();
        refuseTypedValue(refusal(why, name, twoDecimals(inForce)));
    };
    // A typo read as the number it starts with, or as 0, would move the
    // point somewhere the user never asked for.
    const auto number = typedNumber(typed);
    if (!number) {
        refuse(notANumber(typed));
        return;
    }
    // A value beyond the point's range is a typo too: brought to the limit
    // it would flatten the target, printing several levels as one tone. The
    // range is the one the refusal names, as the fields show the
    // neighbours: an input typed as a neighbour shows is taken.
    const auto [low, high] = input ? curveEditor->inputRange(curveEditor->currentIndex) : std::pair{0.0, 100.0};
    const double lowShown = typedNumber(twoDecimals(low)).value_or(low);
    const double highShown = typedNumber(twoDecimals(high)).value_or(high);
    if (*number < lowShown || *number > highShown) {
        refuse(low == high ? QStringLiteral("%1 is not %2: an end point keeps its input").arg(typed, twoDecimals(low))
                           : QStringLiteral("%1 is outside %2 to %3 for this point")
                                 .arg(typed, twoDecimals(low), twoDecimals(high)));
        return;
    }
    const double percentX = input ? *number : currentInputValue;
    const double percentY = input ? currentOutputValue : *number;
    // The editor holds the input a hair inside its neighbours' and reports
    // where the point went: the fields show it.
    curveEditor->moveCurrentPoint({percentX, percentY});
}

void ManualCurveDialog::refuseTypedValue(const QString& why) {
    platform::showAlert({platform::AlertStyle::warning, "Point Not Moved", why.toStdString()});
}

void ManualCurveDialog::pointDidChange(double x, double y) {
    // The editor reports its points in percent of the box.
    currentInputValue = x;
    currentOutputValue = y;
    inputValueLabel->setText(twoDecimals(currentInputValue));
    outputValueLabel->setText(twoDecimals(currentOutputValue));
}

void ManualCurveDialog::curveDidChange() { postCurve(); }

void ManualCurveDialog::postCurve() {
    ManualCurvePayload payload{curveEditor->outputCurveValues, curveEditor->inputCurveValues,
                               curveEditor->draggingPoint()};
    shownTarget_ = payload.points;
    platform::NotificationCenter::defaultCenter().post(notificationName(), std::move(payload));
}

} // namespace appui
