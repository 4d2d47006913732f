#include "app/ui/widgets/UserActions.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>
#include <optional>
#include <utility>

namespace appui {

void onUserSliderMove(QAbstractSlider* slider, std::function<void(int)> action) {
    // actionTriggered comes only from user input, with the new position
    // already set but not yet the value. It comes for a key or a wheel step
    // against an end too, with the position where the value is: no move. The
    // value is taken over first, so that the action reads the slider as the
    // user left it (the slider's own setValue that follows then changes
    // nothing).
    QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, [slider, action = std::move(action)](int) {
        const int position = slider->sliderPosition();
        if (position == slider->value()) return;
        slider->setValue(position);
        action(position);
    });
}

namespace {

// A drag of the handle from press to release. Let go on the pixel where it
// was pressed, the handle goes back to the position it was pressed at: the
// hand came back where it began, and a pixel need not hold one position (a
// slider narrower than its range skips some), so the position under it may
// be another.
class SliderDrag final : public QObject {
public:
    SliderDrag(QAbstractSlider& slider, std::function<void()> pressed, std::function<void(bool)> released)
        : QObject(&slider),
          slider_(slider) {
        slider.installEventFilter(this);
        connect(&slider, &QAbstractSlider::sliderPressed, this, [this, pressed = std::move(pressed)] {
            position_ = slider_.sliderPosition();
            // A handle taken other than by the pointer has no pixel.
            pressedAt_ = std::exchange(lastPress_, std::nullopt);
            lastRelease_.reset();
            pressed();
        });
        connect(&slider, &QAbstractSlider::sliderReleased, this, [this, released = std::move(released)] {
            const auto releasedAt = std::exchange(lastRelease_, std::nullopt);
            const bool back = (pressedAt_ && releasedAt && pixelAt(*releasedAt) == pixelAt(*pressedAt_)) ||
                              slider_.sliderPosition() == position_;
            // Set as the user's own move, which it is: the actions follow it.
            if (back && slider_.sliderPosition() != position_) slider_.setSliderPosition(position_);
            released(back);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) lastPress_ = static_cast<QMouseEvent*>(event)->position();
        if (event->type() == QEvent::MouseButtonRelease) lastRelease_ = static_cast<QMouseEvent*>(event)->position();
        return false;
    }

private:
    int pixelAt(QPointF at) const {
        return static_cast<int>(slider_.orientation() == Qt::Horizontal ? at.x() : at.y());
    }

    QAbstractSlider& slider_;
    int position_ = 0;
    std::optional<QPointF> pressedAt_;
    std::optional<QPointF> lastPress_;
    std::optional<QPointF> lastRelease_;
};

} // namespace

void onUserSliderDrag(QAbstractSlider* slider, std::function<void()> pressed,
                      std::function<void(bool backWherePressed)> released) {
    new SliderDrag(*slider, std::move(pressed), std::move(released));
}

namespace {

// `activated` comes for every item the user chooses, the one shown too;
// `currentIndexChanged` comes just before it when the choice is another
// item, and for items set in code. A choice starts with the user's press,
// key or wheel turn on the pop-up: whether the item changed since then tells
// a new choice from the same one chosen again.
class PopUpChoice final : public QObject {
public:
    PopUpChoice(QComboBox& popUp, std::function<void(int)> action) : QObject(&popUp), action_(std::move(action)) {
        popUp.installEventFilter(this);
        connect(&popUp, &QComboBox::currentIndexChanged, this, [this] { changed_ = true; });
        connect(&popUp, &QComboBox::activated, this, [this](int index) {
            if (!changed_) return;
            changed_ = false;
            action_(index);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel: changed_ = false; break;
        default: break;
        }
        return false;
    }

private:
    std::function<void(int)> action_;
    bool changed_ = false;
};

} // namespace

void onUserPopUpChoice(QComboBox* popUp, std::function<void(int)> action) {
    new PopUpChoice(*popUp, std::move(action));
}

} // namespace appui
