#include "app/ui/widgets/AlertAfterEvent.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace appui {

namespace {

// While a modal loop deeper than the one the alert was asked in is running,
// the alert waits and looks again a little later.
constexpr int waitWhileModalMs = 50;

int loopLevel() { return QThread::currentThread()->loopLevel(); }

void showOnceBackAt(int level, platform::AlertContent alert, int delayMs) {
    QTimer::singleShot(delayMs, QCoreApplication::instance(), [level, alert = std::move(alert)]() mutable {
        if (loopLevel() > level) {
            showOnceBackAt(level, std::move(alert), waitWhileModalMs);
            return;
        }
        platform::showAlert(alert);
    });
}

} // namespace

void showAlertAfterThisEvent(platform::AlertContent alert) { showOnceBackAt(loopLevel(), std::move(alert), 0); }

} // namespace appui
