#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QSlider;

namespace appui {

class TypedFieldTaker;

// The linearization screen's two smoothing strengths, each a slider with a
// text field beside it that shows and takes the same value: the moving
// average and the spline smoothing. It keeps each pair showing one value and
// turns what the user sets into the model's setting; values set in code send
// nothing.
class SmoothingControls {
public:
    SmoothingControls(QSlider& windowSlider, QLineEdit& windowField, QSlider& splineSlider, QLineEdit& splineField);
    ~SmoothingControls();

    // Calls the actions for the user's own changes only: a slider moved (by
    // drag, click, key or wheel), with its new position, or a number typed
    // into a field and then Return, or the field left (Tab, a click
    // elsewhere, Save), once per edit.
    struct Actions {
        std::function<void(int position)> windowSliderMoved;
        std::function<void()> windowTyped;
        std::function<void(int position)> splineSliderMoved;
        std::function<void()> splineTyped;
    };
    void connectActions(Actions actions);

    // All four controls at `value`, sending nothing (a load shows 33).
    void showValue(int value);

    // Each user change answered as the setting it asks for, the other control
    // of its pair following it:
    // - the window slider's position: the window (x 0.64, truncated); the
    //   field shows the position;
    int windowOfSliderMove(int position);
    // - the window field's number brought to the slider's range: the window
    //   of that number; the slider takes it;
    std::optional<int> windowOfTypedValue();
    // - the spline slider's position: the strength; the field shows it;
    double strengthOfSliderMove(int position);
    // - the spline field's number kept to 0 ... 100: the strength; the slider
    //   takes it.
    // The number taken is the whole number the slider can show, truncated
    // toward zero ("20.9" is 20), and the field shows it; a number brought
    // to its limit is shown as the limit. Text that is not
    // wholly a number gives nothing: the alert "Smoothing Not Changed" says
    // why and the field shows the value in force again. A field left empty
    // gives nothing either, and shows the value in force again.
    std::optional<double> strengthOfTypedValue();

private:
    // The number typed into a field, kept in range, shown as used and taken
    // by the slider; nothing once the refusal is shown.
    std::optional<double> takeTypedValue(QLineEdit& field, QSlider& slider, const QString& fieldName, QString& inForce,
                                         const std::function<double(double)>& keptInRange);

    QSlider& windowSlider_;
    QLineEdit& windowField_;
    QSlider& splineSlider_;
    QLineEdit& splineField_;
    // What each field showed when its value was last taken.
    QString windowInForce_;
    QString splineInForce_;
    // Held until the controls go, so that a field losing the focus while the
    // screen is torn down reaches no action.
    std::unique_ptr<TypedFieldTaker> windowTaker_;
    std::unique_ptr<TypedFieldTaker> splineTaker_;
};

} // namespace appui
