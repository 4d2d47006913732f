#include "app/ui/widgets/WheelChangesOnlyChosenControls.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVariant>
#include <QWheelEvent>

#include "app/ui/widgets/ApplicationRule.h"

namespace appui {

namespace {

// Marks the control the user chose. Only the mark of the control that holds
// the focus counts: a window's focus widget keeps it while another window
// is in front, and gets it back with the window.
constexpr const char* chosenProperty = "tintsmithChosenForWheel";

// The controls whose value a wheel turn changes. A scroll bar scrolls: its
// position is no setting.
bool takesWheelAsValue(const QObject* object) {
    if (qobject_cast<const QScrollBar*>(object)) return false;
    return qobject_cast<const QAbstractSlider*>(object) || qobject_cast<const QComboBox*>(object) ||
           qobject_cast<const QAbstractSpinBox*>(object);
}

// The value control the object is, or whose text field it is (a spin
// field's, an editable pop-up's).
QWidget* valueControlOf(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (takesWheelAsValue(widget)) return widget;
    QWidget* parent = widget->isWindow() ? nullptr : widget->parentWidget();
    return parent && takesWheelAsValue(parent) ? parent : nullptr;
}

void setChosen(QWidget& control, bool chosen) {
    if (control.property(chosenProperty).toBool() == chosen) return;
    control.setProperty(chosenProperty, chosen ? QVariant(true) : QVariant());
}

bool isChosen(const QWidget& control) { return control.hasFocus() && control.property(chosenProperty).toBool(); }

// The focus the user gives a control on purpose: a press, a shortcut, or a
// Tab or Shift+Tab key the user pressed. A window that opens or comes to the
// front gives it with ActiveWindowFocusReason, code with OtherFocusReason:
// neither chooses the control. Qt moves the focus on with the Tab reasons by
// itself too, when the focused control is hidden, disabled or deleted: only
// while a Tab key is being handled do they tell of the user's Tab.
bool userChose(Qt::FocusReason reason, bool tabKeyBeingHandled) {
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) return tabKeyBeingHandled;
    return reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
}

bool isTabKey(const QEvent& event) {
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// Focus that leaves only for a while: another window in front, a pop-up's
// list or the menu bar. The control keeps its choice for when it is back.
bool focusComesBack(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

// Hands the wheel to the scroll areas around the control, the nearest first,
// until one scrolls; past the control's window, or when none can scroll that
// way, the wheel does nothing.
void scrollAround(QWidget& control, const QWheelEvent& wheel) {
    for (QWidget* outer = control.parentWidget(); outer; outer = outer->isWindow() ? nullptr : outer->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(outer);
        if (!area || !area->viewport()->isAncestorOf(&control)) continue;
        QWidget* viewport = area->viewport();
        QWheelEvent scroll(viewport->mapFromGlobal(wheel.globalPosition()), wheel.globalPosition(), wheel.pixelDelta(),
                           wheel.angleDelta(), wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(),
                           wheel.source(), wheel.pointingDevice());
        QCoreApplication::sendEvent(viewport, &scroll);
        // The area's scroll bar accepts the turn only when it moved.
        if (scroll.isAccepted()) return;
    }
}

// Without this a turn of the wheel over a widget of WheelFocus (a pop-up, a
// spin field) hands it the focus before any filter sees the turn.
void takeNoFocusFromWheel(QWidget& widget) {
    if (widget.focusPolicy() == Qt::WheelFocus) widget.setFocusPolicy(Qt::StrongFocus);
}

class WheelRule final : public QObject {
public:
    WheelRule() = default;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Polish:
            if (auto* widget = qobject_cast<QWidget*>(watched)) takeNoFocusFromWheel(*widget);
            break;
        case QEvent::KeyPress:
            // The focus a Tab key moves is moved while its press is handled;
            // the mark goes once the event loop is back.
            if (isTabKey(*event) && !tabKeyBeingHandled_) {
                tabKeyBeingHandled_ = true;
                QMetaObject::invokeMethod(
                    this, [this] { tabKeyBeingHandled_ = false; }, Qt::QueuedConnection);
            }
            break;
        case QEvent::FocusIn:
            if (QWidget* control = valueControlOf(watched))
                if (userChose(static_cast<QFocusEvent*>(event)->reason(), tabKeyBeingHandled_))
                    setChosen(*control, true);
            break;
        case QEvent::FocusOut:
            if (QWidget* control = valueControlOf(watched))
                if (!focusComesBack(static_cast<QFocusEvent*>(event)->reason())) setChosen(*control, false);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: pressed(watched, *static_cast<QMouseEvent*>(event)); break;
        case QEvent::Hide:
            // Hidden by the program (its window closed, its panel switched):
            // shown again, it waits for a new choice. A window minimized
            // keeps it.
            if (QWidget* control = valueControlOf(watched); control && !event->spontaneous())
                setChosen(*control, false);
            break;
        case QEvent::Wheel: {
            QWidget* control = valueControlOf(watched);
            if (!control || isChosen(*control)) return false;
            scrollAround(*control, *static_cast<QWheelEvent*>(event));
            return true;
        }
        default: break;
        }
        return false;
    }

private:
    bool tabKeyBeingHandled_ = false;

    // A press on a control chooses it, even one that had the focus already
    // (a window's first control); a press elsewhere in its window takes the
    // choice back. A press the control ignores goes on to its parents:
    // those are not elsewhere.
    static void pressed(QObject* watched, const QMouseEvent& press) {
        if (QWidget* control = valueControlOf(watched)) {
            if (control->focusPolicy() & Qt::ClickFocus) setChosen(*control, true);
            return;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* focused = valueControlOf(QApplication::focusWidget());
        if (!widget || !focused || focused->window() != widget->window()) return;
        if (!focused->rect().contains(focused->mapFromGlobal(press.globalPosition()).toPoint()))
            setChosen(*focused, false);
    }
};

} // namespace

void letWheelChangeOnlyChosenControls() {
    installApplicationRuleOnce("tintsmithWheelRule", "letWheelChangeOnlyChosenControls", [](QApplication&) {
        // Widgets made before the rule were polished without it.
        for (QWidget* widget : QApplication::allWidgets()) takeNoFocusFromWheel(*widget);
        return new WheelRule;
    });
}

} // namespace appui
