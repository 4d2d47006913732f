#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <memory>
#include <utility>

#include "platform/qt/QtServices.h"

namespace platform {
namespace {

// Calls `closed` once, when the pop-up hides or goes.
class WhenPopUpCloses final : public QObject {
public:
    WhenPopUpCloses(QWidget& popUp, std::function<void()> closed) : QObject(&popUp), closed_(std::move(closed)) {
        popUp.installEventFilter(this);
    }
    ~WhenPopUpCloses() override { callOnce(); }
    WhenPopUpCloses(const WhenPopUpCloses&) = delete;
    WhenPopUpCloses& operator=(const WhenPopUpCloses&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            callOnce();
            deleteLater();
        }
        return false;
    }

private:
    void callOnce() {
        if (auto closed = std::exchange(closed_, nullptr)) closed();
    }
    std::function<void()> closed_;
};

bool anyWindowShown() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip)
            return true;
    return false;
}

// The alerts asked for, shown one at a time in the order asked, each once the
// event loop is back between events.
class AlertQueue final : public std::enable_shared_from_this<AlertQueue> {
public:
    void add(std::function<void()> show) {
        // Asked for while windows were shown, the alert is dropped if they
        // have all gone by the time it could come: the application is
        // quitting (Quit with a refused text typed), and an alert then would
        // stand alone on an empty screen and hold the quit up.
        waiting_.push_back({std::move(show), anyWindowShown()});
        lookAgain();
    }

private:
    struct Waiting {
        std::function<void()> show;
        bool windowsShownWhenAsked;
    };

    void lookAgain() {
        if (looking_) return;
        looking_ = true;
        // The queue goes with the services that hold it; a look that comes
        // after finds nothing to do.
        QTimer::singleShot(0, QCoreApplication::instance(), [queue = weak_from_this()] {
            if (const auto alive = queue.lock()) {
                alive->looking_ = false;
                alive->showNext();
            }
        });
    }

    void showNext() {
        if (showing_) return;
        while (!waiting_.empty()) {
            // While a menu or a pop-up list is open the user is choosing
            // from it: the alert comes once it has closed.
            if (QWidget* popUp = QApplication::activePopupWidget()) {
                new WhenPopUpCloses(*popUp, [queue = weak_from_this()] {
                    if (const auto alive = queue.lock()) alive->lookAgain();
                });
                return;
            }
            Waiting next = std::move(waiting_.front());
            waiting_.pop_front();
            if (next.windowsShownWhenAsked && !anyWindowShown()) continue;
            showing_ = true;
            next.show();
            showing_ = false;
        }
    }

    std::deque<Waiting> waiting_;
    bool looking_ = false;
    bool showing_ = false;
};

} // namespace

AlertTiming makeQtAlertTiming() {
    auto queue = std::make_shared<AlertQueue>();
    return [queue](std::function<void()> show) { queue->add(std::move(show)); };
}

} // namespace platform
