#include "app/ui/widgets/WheelScrollsPage.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace appui {

namespace {

// The controls whose value a wheel turn changes. Scroll bars scroll, as the
// page does: theirs is not a setting.
bool takesWheelAsValue(const QWidget* widget) {
    if (qobject_cast<const QScrollBar*>(widget)) return false;
    return qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

// Hands the wheel of an unfocused control to the page's scroll area.
class WheelToPage final : public QObject {
public:
    explicit WheelToPage(QScrollArea& area) : QObject(&area), area_(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel) return false;
        auto* control = qobject_cast<QWidget*>(watched);
        if (!control || control->hasFocus()) return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QWidget* viewport = area_.viewport();
        QWheelEvent scroll(viewport->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                           wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                           wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
        QCoreApplication::sendEvent(viewport, &scroll);
        return true;
    }

private:
    QScrollArea& area_;
};

} // namespace

void letWheelScrollPage(QScrollArea& area) {
    QWidget* page = area.widget();
    if (!page) return;
    if (page->focusPolicy() == Qt::NoFocus) page->setFocusPolicy(Qt::ClickFocus);
    auto* filter = new WheelToPage(area);
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!takesWheelAsValue(widget)) continue;
        // A turn of the wheel must not hand the control the focus first.
        if (widget->focusPolicy() == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
        widget->installEventFilter(filter);
    }
}

} // namespace appui
