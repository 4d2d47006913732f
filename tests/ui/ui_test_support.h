#pragma once
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>
#include <QSlider>
#include <QWidget>
#include <any>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/NotificationCenter.h"

namespace appui::uitest {

// Mouse input in a widget's own (y-down) coordinates, delivered as the window
// system would: press, move with the button held, release.
void press(QWidget* widget, QPointF at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void drag(QWidget* widget, QPointF to, Qt::MouseButton button = Qt::LeftButton);
void release(QWidget* widget, QPointF at, Qt::MouseButton button = Qt::LeftButton);
void click(QWidget* widget, QPointF at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The ways a press can end other than by its release: Escape typed, the
// focus lost to another window, the widget hidden (shown first).
enum class PressEnding { escape, focusLost, hidden };
inline const PressEnding pressEndings[] = {PressEnding::escape, PressEnding::focusLost, PressEnding::hidden};
const char* nameOf(PressEnding ending);
// Ends the held press so, the button still down; for Escape, answers
// whether the widget let the key go on to the window.
bool endPressWithout(QWidget* widget, PressEnding ending);

// The same in a y-up view's coordinates (origin bottom left).
QPointF fromYUp(const QWidget* widget, QPointF yUp);

// A key pressed and released on the widget, passing through QWidget::event
// as typed keys do (so Tab reaches focusNextPrevChild first).
void key(QWidget* widget, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The field's text replaced by typing, without Return: the field takes the
// focus, its text is selected and the text typed over it (an empty text
// deletes it).
void typeOver(QLineEdit* field, const QString& text);

// The letter after a single '&' of a button's or a menu's text ("&&" is a
// literal ampersand), lower-cased; none when the text has no mnemonic.
std::optional<QChar> mnemonicOf(const QString& text);

// Wheel notches as a mouse wheel sends them; sideways as a tilted wheel or
// a touchpad does.
inline const QPoint notchUp(0, 120);
inline const QPoint notchDown(0, -120);
inline const QPoint notchRight(-120, 0);
inline const QPoint notchLeft(120, 0);
// Quick notches of the wheel over the middle of the control, delivered
// through the application so that its event filters see them.
void turnWheel(QWidget* control, QPoint notch, int notches);
// The same delivered as the window system delivers it: to the control's
// window at the control's middle, so that the application finds the widget
// under the pointer, and a widget that takes the focus from the wheel takes
// it. The control is first scrolled into view in the scroll areas around it;
// false when something else is then under the pointer.
bool turnWheelFromWindowSystem(QWidget* control, QPoint notch, int notches);

// The window closed as its close button (or Alt+F4) closes it: by the
// window system's request, which the window may refuse.
void closeByItsCloseButton(QWidget* window);

// A file of the desktop's file manager dragged onto the widget and dropped.
void dropFile(QWidget* target, const std::filesystem::path& file);

// A click on the slider's knob, which moves nothing; the knob's middle.
void clickKnob(QSlider* slider);
QPoint knobMiddle(QSlider* slider);

// The widget drawn into an image at one pixel per unit.
QImage render(QWidget* widget);

// The pointer arriving over a widget and leaving it, as the window system
// tells.
void enter(QWidget* widget);
void leave(QWidget* widget);

// Option (the Alt key) pressed and released, the keys going to `keys`.
void pressOption(QWidget* keys);
void releaseOption(QWidget* keys);

// What a hand does around a button that reads otherwise while Option is held
// over it, and whether the button then shows its Option title. Every such
// button takes every road; its window's test then clicks it and checks that
// the click does what the button showed.
enum class OptionStep {
    pointerArrives,
    pointerLeaves,
    optionDown,
    optionUp,
    optionUpInAnotherWindow,
    keyWithoutOption,
    windowDeactivated,
    applicationDeactivated,
    windowReopened,
};
struct OptionRoad {
    const char* name;
    std::vector<OptionStep> steps;
    bool showsOptionTitle;
};
extern const std::vector<OptionRoad> optionRoads;
// The road taken from the pointer away and Option up; `keys` has the
// keyboard, `reopen` closes the button's window and opens it again.
void take(const OptionRoad& road, QPushButton* button, QWidget* keys, const std::function<void()>& reopen);

// Records the objects posted under one name while it lives.
class PostedObjects {
public:
    explicit PostedObjects(const std::string& name);
    const std::vector<std::any>& objects() const { return objects_; }
    template <class T>
    T last() const {
        return std::any_cast<T>(objects_.back());
    }
    void clear() { objects_.clear(); }

private:
    std::vector<std::any> objects_;
    platform::ObserverRegistration registration_;
};

} // namespace appui::uitest
