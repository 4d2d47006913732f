#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <memory>
#include <utility>

#include "platform/qt/QtServices.h"

namespace platform {
namespace {

// What the user is still in the middle of: a menu or a pop-up list open, or
// a push button shown pressed, held by the mouse or clicked by its mnemonic a
// moment after the key (the window its click opens comes then, and the alert
// must come over it, not under). Tool buttons are left out: some show a
// mode by staying down.
QWidget* gestureInHand() {
    if (QWidget* popUp = QApplication::activePopupWidget()) return popUp;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isDown()) return button;
    return nullptr;
}

// Calls `done` once, when the gesture on the widget ends: the pop-up hides,
// the button is released (clicked or let go beside it), or the widget goes.
class WhenGestureEnds final : public QObject {
public:
    WhenGestureEnds(QWidget& widget, std::function<void()> done) : QObject(&widget), done_(std::move(done)) {
        widget.installEventFilter(this);
        if (auto* button = qobject_cast<QAbstractButton*>(&widget))
            connect(button, &QAbstractButton::released, this, [this] { end(); });
    }
    ~WhenGestureEnds() override { callOnce(); }
    WhenGestureEnds(const WhenGestureEnds&) = delete;
    WhenGestureEnds& operator=(const WhenGestureEnds&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::MouseButtonRelease) end();
        return false;
    }

private:
    void end() {
        callOnce();
        deleteLater();
    }
    void callOnce() {
        if (auto done = std::exchange(done_, nullptr)) done();
    }
    std::function<void()> done_;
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
            if (QWidget* busy = gestureInHand()) {
                new WhenGestureEnds(*busy, [queue = weak_from_this()] {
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
