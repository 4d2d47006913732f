/*
 * Switches a button's text between its usual and its Option title, using one filter that sees
 * every event in the application. Enter, Leave and Hide on the button track whether the pointer is
 * over it. A non-repeating Alt press shows the Option title only while the pointer is there.
 * Releasing Alt, another key without Alt, deactivating a window or the application going inactive
 * brings the usual title back.
 */
#include "app/ui/widgets/OptionTitle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace appui {

OptionTitle::OptionTitle(QPushButton& button, QString title, QString optionTitle)
    : QObject(&button),
      button_(button),
      title_(std::move(title)),
      optionTitle_(std::move(optionTitle)) {
    button_.setText(title_);
    // Every event passes here first: the button's own, the keys of every
    // window and the application's change of state.
    qApp->installEventFilter(this);
}

bool OptionTitle::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Hide:
        if (watched == &button_) {
            // Hide counts as a leave: pointerOver_ becomes false, so a button shown again waits
            // for a new Enter.
            pointerOver_ = event->type() == QEvent::Enter;
            showOptionTitle(false);
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt) {
            // A held key repeats: only the press itself counts.
            if (!key->isAutoRepeat()) showOptionTitle(event->type() == QEvent::KeyPress && pointerOver_);
        } else if (!key->modifiers().testFlag(Qt::AltModifier)) {
            showOptionTitle(false);
        }
        break;
    }
    case QEvent::WindowDeactivate: showOptionTitle(false); break;
    case QEvent::ApplicationStateChange:
        if (static_cast<const QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
            showOptionTitle(false);
        break;
    default: break;
    }
    // The base filter returns false, so every event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

void OptionTitle::showOptionTitle(bool option) {
    const QString& wanted = option ? optionTitle_ : title_;
    // Most events call this with no change to make, so unchanged text is not set again.
    if (button_.text() != wanted) button_.setText(wanted);
}

} // namespace appui
