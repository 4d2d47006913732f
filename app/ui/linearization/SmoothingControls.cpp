#include "app/ui/linearization/SmoothingControls.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "app/ui/linearization/LinearizationScreenRules.h"
#include "app/ui/widgets/FieldText.h"
#include "app/ui/widgets/TypedFieldTaker.h"
#include "app/ui/widgets/UserActions.h"
#include "platform/Services.h"

namespace appui {

SmoothingControls::SmoothingControls(QSlider& windowSlider, QLineEdit& windowField, QSlider& splineSlider,
                                     QLineEdit& splineField)
    : windowSlider_(windowSlider),
      windowField_(windowField),
      splineSlider_(splineSlider),
      splineField_(splineField),
      windowInForce_(windowField.text()),
      splineInForce_(splineField.text()) {}

SmoothingControls::~SmoothingControls() = default;

void SmoothingControls::connectActions(Actions actions) {
    onUserSliderMove(&windowSlider_, std::move(actions.windowSliderMoved));
    windowTaker_ = std::make_unique<TypedFieldTaker>(windowField_, std::move(actions.windowTyped));
    onUserSliderMove(&splineSlider_, std::move(actions.splineSliderMoved));
    splineTaker_ = std::make_unique<TypedFieldTaker>(splineField_, std::move(actions.splineTyped));
}

void SmoothingControls::showValue(int value) {
    const QSignalBlocker blockWindow(&windowSlider_);
    const QSignalBlocker blockSpline(&splineSlider_);
    windowSlider_.setValue(value);
    splineSlider_.setValue(value);
    windowInForce_ = QString::number(value);
    splineInForce_ = QString::number(value);
    windowField_.setText(windowInForce_);
    splineField_.setText(splineInForce_);
}

int SmoothingControls::windowOfSliderMove(int position) {
    windowInForce_ = QString::number(position);
    windowField_.setText(windowInForce_);
    return linearization::movingAverageWindowOf(position);
}

std::optional<double> SmoothingControls::takeTypedValue(QLineEdit& field, QSlider& slider, const QString& fieldName,
                                                        QString& inForce,
                                                        const std::function<double(double)>& keptInRange) {
    const QString typed = field.text();
    // A field left empty asks for nothing: it shows what is in force again.
    if (typed.trimmed().isEmpty()) {
        field.setText(inForce);
        return std::nullopt;
    }
    // A typo read as the number it starts with, or as 0, would smooth every
    // curve by a strength the user never asked for.
    const auto number = typedNumber(typed);
    if (!number) {
        field.setText(inForce);
        platform::showAlert({platform::AlertStyle::warning, "Smoothing Not Changed",
                             refusal(notANumber(typed), fieldName, inForce).toStdString()});
        return std::nullopt;
    }
    // The slider holds whole numbers: the value taken is the one it can
    // show, and the field shows that too ("20.5" is 20), so that what both
    // show is what the curves are made with.
    const int value = linearization::integerValueOf(keptInRange(*number));
    inForce = QString::number(value);
    field.setText(inForce);
    const QSignalBlocker block(&slider);
    slider.setValue(value);
    return value;
}

std::optional<int> SmoothingControls::windowOfTypedValue() {
    // The window's numbers are the slider's positions.
    const auto inSliderRange = [this](double value) {
        return std::clamp(value, static_cast<double>(windowSlider_.minimum()),
                          static_cast<double>(windowSlider_.maximum()));
    };
    const auto value =
        takeTypedValue(windowField_, windowSlider_, QStringLiteral("Moving Average"), windowInForce_, inSliderRange);
    if (!value) return std::nullopt;
    return linearization::movingAverageWindowOf(*value);
}

double SmoothingControls::strengthOfSliderMove(int position) {
    splineInForce_ = QString::number(position);
    splineField_.setText(splineInForce_);
    return position;
}

std::optional<double> SmoothingControls::strengthOfTypedValue() {
    return takeTypedValue(splineField_, splineSlider_, QStringLiteral("Spline Smoothing"), splineInForce_,
                          linearization::clampedSplineStrength);
}

} // namespace appui
