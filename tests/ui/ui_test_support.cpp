/*
 * Drives widgets with made-up input for UI tests: mouse buttons, keys, pointer entry and exit,
 * wheel turns, file drops, window closes and slider knob clicks. Most events go straight to a
 * widget through QApplication::sendEvent. The mouse helpers share one set of held buttons, so
 * press, drag and release are meant to run in that order, and each move reports the buttons
 * pressed before it. take replays one scripted road of pointer and Option steps from optionRoads
 * on a button. PostedObjects records the objects of the notifications posted under one name.
 */
#include "tests/ui/ui_test_support.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace appui::uitest {

namespace {

// The buttons down across calls, shared by press, drag and release and kept from one test to the
// next; a press never released stays in every later mouse event.
Qt::MouseButtons held;

// The local point is mapped to the screen so the event carries both positions; the buttons field
// is always the shared held set, whatever button the event is about.
void sendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers) {
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent event(type, at, global, button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void press(QWidget* widget, QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // Added before sending, so a press lists its own button among those held, as Qt's press events
    // do.
    held |= button;
    sendMouse(widget, QEvent::MouseButtonPress, at, button, modifiers);
}

void drag(QWidget* widget, QPointF to, Qt::MouseButton button) {
    // A move names no button of its own but reports every held one, here including button even
    // when no press came first.
    held |= button;
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::NoModifier);
}

void release(QWidget* widget, QPointF at, Qt::MouseButton button) {
    held &= ~Qt::MouseButtons(button);
    sendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoModifier);
}

void click(QWidget* widget, QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    press(widget, at, button, modifiers);
    release(widget, at, button);
}

const char* nameOf(PressEnding ending) {
    switch (ending) {
    case PressEnding::escape: return "Escape";
    case PressEnding::focusLost: return "the focus lost";
    case PressEnding::hidden: return "hidden";
    }
    return "";
}

bool endPressWithout(QWidget* widget, PressEnding ending) {
    switch (ending) {
    case PressEnding::escape: {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(widget, &escape);
        // A key event starts accepted, and Qt offers an ignored key to the widget's parents up to
        // its window; the answer is true only when none of them kept it accepted.
        return !escape.isAccepted();
    }
    case PressEnding::focusLost: {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(widget, &out);
        return false;
    }
    case PressEnding::hidden: widget->hide(); return false;
    }
    return false;
}

// Flips y against the widget's height: in a widget 100 high, y-up (10, 30) becomes (10, 70); x is
// unchanged.
QPointF fromYUp(const QWidget* widget, QPointF yUp) { return {yUp.x(), widget->height() - yUp.y()}; }

void key(QWidget* widget, int qtKey, Qt::KeyboardModifiers modifiers) {
    QKeyEvent down(QEvent::KeyPress, qtKey, modifiers);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, modifiers);
    QApplication::sendEvent(widget, &up);
}

void enter(QWidget* widget) {
    // The same (2, 2) stands for both the local and the scene position, and only the screen
    // position is mapped.
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(widget, &event);
}

void leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

void pressOption(QWidget* keys) { QTest::keyPress(keys, Qt::Key_Alt, Qt::AltModifier); }
void releaseOption(QWidget* keys) { QTest::keyRelease(keys, Qt::Key_Alt); }

// Built once by an immediately called lambda; using enum lets the steps be named bare. Each road
// lists its steps in order and whether the button then shows its Option title: Option pressed
// after the pointer arrives shows it, Option already held as the pointer arrives does not.
const std::vector<OptionRoad> optionRoads = [] {
    using enum OptionStep;
    return std::vector<OptionRoad>{
        {"Option pressed over the button", {pointerArrives, optionDown}, true},
        {"Option held as the pointer arrives", {optionDown, pointerArrives}, false},
        {"Option of the shortcut that opened the window under the pointer",
         {optionDown, windowReopened, pointerArrives},
         false},
        {"Option held on arriving, released and pressed again",
         {optionDown, pointerArrives, optionUp, optionDown},
         true},
        {"Option released over the button", {pointerArrives, optionDown, optionUp}, false},
        {"Option released with the keyboard in another window",
         {pointerArrives, optionDown, optionUpInAnotherWindow},
         false},
        {"a key that comes without Option", {pointerArrives, optionDown, keyWithoutOption}, false},
        {"the pointer leaving", {pointerArrives, optionDown, pointerLeaves}, false},
        {"the pointer back with Option still held", {pointerArrives, optionDown, pointerLeaves, pointerArrives}, false},
        {"the window losing the keyboard", {pointerArrives, optionDown, windowDeactivated}, false},
        {"the application losing the keyboard", {pointerArrives, optionDown, applicationDeactivated}, false},
    };
}();

void take(const OptionRoad& road, QPushButton* button, QWidget* keys, const std::function<void()>& reopen) {
    // Every road starts from the same state, Option up and the pointer away, whatever the previous
    // road left behind.
    releaseOption(keys);
    leave(button);
    for (const OptionStep step : road.steps) {
        switch (step) {
        case OptionStep::pointerArrives: uitest::enter(button); break;
        case OptionStep::pointerLeaves: uitest::leave(button); break;
        case OptionStep::optionDown: uitest::pressOption(keys); break;
        case OptionStep::optionUp: uitest::releaseOption(keys); break;
        case OptionStep::optionUpInAnotherWindow: {
            // A fresh widget that is never shown takes the Option release, so keys never sees
            // Option go up.
            QWidget another;
            uitest::releaseOption(&another);
            break;
        }
        case OptionStep::keyWithoutOption: QTest::keyClick(keys, Qt::Key_Shift); break;
        case OptionStep::windowDeactivated: {
            QEvent event(QEvent::WindowDeactivate);
            QApplication::sendEvent(button->window(), &event);
            break;
        }
        case OptionStep::applicationDeactivated: {
            QApplicationStateChangeEvent event(Qt::ApplicationInactive);
            QApplication::sendEvent(qApp, &event);
            break;
        }
        case OptionStep::windowReopened: reopen(); break;
        }
    }
}

std::optional<QChar> mnemonicOf(const QString& text) {
    // Stops one short of the end, so a trailing '&' gives no mnemonic. For "Save &&Load &As", the
    // "&&" is skipped whole and the answer is 'a'.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            // Together with the loop's own increment this steps past both ampersands.
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return std::nullopt;
}

void typeOver(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

void turnWheel(QWidget* control, QPoint notch, int notches) {
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    for (int i = 0; i < notches; ++i) {
        QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), notch, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &wheel);
    }
}

bool turnWheelFromWindowSystem(QWidget* control, QPoint notch, int notches) {
    // Each QScrollArea between the control and its window scrolls, with no margin, until the
    // control is in view.
    for (QWidget* outer = control->parentWidget(); outer && !outer->isWindow(); outer = outer->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(outer)) area->ensureWidgetVisible(control, 0, 0);
    QWidget* window = control->window();
    QWindow* handle = window->windowHandle();
    const QPointF at = control->mapTo(window, QPointF(control->width() / 2.0, control->height() / 2.0));
    QWidget* under = window->childAt(at.toPoint());
    // A window with no native handle, or a point covered by some other widget, sends nothing.
    if (!handle || !under || (under != control && !control->isAncestorOf(under))) return false;
    for (int i = 0; i < notches; ++i) {
        QWindowSystemInterface::handleWheelEvent(handle, at, window->mapToGlobal(at), QPoint(), notch, Qt::NoModifier);
        // Flushing after each notch delivers it before the next is queued and before this returns.
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    return true;
}

void closeByItsCloseButton(QWidget* window) {
    // Synchronous delivery makes the close request, and any refusal by the window, happen before
    // this returns; a window with no handle yet is left alone.
    if (QWindow* handle = window->windowHandle())
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(handle);
}

void dropFile(QWidget* target, const std::filesystem::path& file) {
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    // Enter, move and drop go in that order to the same point (5, 5), offering a copy with the
    // left button held; the mime data outlives all three events.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

void clickKnob(QSlider* slider) { QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, knobMiddle(slider)); }

QPoint knobMiddle(QSlider* slider) {
    // The option mirrors the slider's range, position, value and orientation, so the style places
    // the handle where it draws it.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

QImage render(QWidget* widget) { return widget->grab().toImage(); }

PostedObjects::PostedObjects(const std::string& name) {
    auto& center = platform::NotificationCenter::defaultCenter();
    // Each notification's object is appended through the captured this; registration_ is declared
    // after objects_, so it is destroyed before the list it appends to.
    registration_ = platform::ObserverRegistration(
        center, center.addObserver(name, [this](const platform::Notification& n) { objects_.push_back(n.object); }));
}

} // namespace appui::uitest
