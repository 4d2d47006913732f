#include "app/ui/widgets/AlertAfterEvent.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace appui {

namespace {

// While a modal loop deeper than the one the alert was asked in is running,
// the alert waits and looks again a little later.
constexpr int waitWhileModalMs = 50;

int loopLevel() { return QThread::currentThread()->loopLevel(); }

bool anyWindowShown() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip)
            return true;
    return false;
}

void showOnceBackAt(int level, platform::AlertContent alert, int delayMs) {
    QTimer::singleShot(delayMs, QCoreApplication::instance(), [level, alert = std::move(alert)]() mutable {
        if (loopLevel() > level) {
            showOnceBackAt(level, std::move(alert), waitWhileModalMs);
            return;
        }
        platform::showAlert(alert);
        // Asked for as the application quit (Quit with a refused text typed),
        // the alert came after every window had gone, and held the quit up:
        // once it is dismissed, the application quits.
        if (loopLevel() > 0 && !anyWindowShown()) QCoreApplication::quit();
    });
}

} // namespace

void showAlertAfterThisEvent(platform::AlertContent alert) { showOnceBackAt(loopLevel(), std::move(alert), 0); }

} // namespace appui
