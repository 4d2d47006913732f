#include "app/ui/widgets/UserActions.h"

#include <QAbstractSlider>
#include <QComboBox>
#include <QEvent>

namespace appui {

void onUserSliderMove(QAbstractSlider* slider, std::function<void(int)> action) {
    // actionTriggered comes only from user input, with the new position
    // already set but not yet the value: the value is taken over first, so
    // that the action reads the slider as the user left it (the slider's own
    // setValue that follows then changes nothing).
    QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, [slider, action = std::move(action)](int) {
        const int position = slider->sliderPosition();
        slider->setValue(position);
        action(position);
    });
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
