/*
 * Polls the application's windows every 30 ms and prints what changed. Each pass gathers lines for
 * windows, pop-ups, focus and mouse input into a pending list, prints them in one call to the
 * supplied function, then answers a draw request. An event filter on the whole application counts
 * the mouse events behind the input lines. printChanged keeps the last line under each key and
 * drops repeats. forget clears a key, so a line that belongs to another (item, row, value, caret)
 * prints again after that line changes.
 */
#include "window_reports.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QWindow>
#include <optional>

namespace {

// The object name wins. An unnamed widget gives its class name, and a button adds its text with
// the '&' mnemonic markers removed: an unnamed QPushButton titled "&OK" gives "QPushButton:OK".
QString nameOf(const QWidget* widget) {
    if (!widget) return QStringLiteral("none");
    if (!widget->objectName().isEmpty()) return widget->objectName();
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        name += QLatin1Char(':') + QString(button->text()).remove(QLatin1Char('&'));
    return name;
}

// What the widget holds as its user sees it; none for one that holds no value.
std::optional<QString> valueOf(const QWidget* widget) {
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) return field->text();
    if (const auto* popUp = qobject_cast<const QComboBox*>(widget)) return popUp->currentText();
    // Sliders are reported by their integer value, while spin boxes give their displayed text,
    // prefix and suffix included.
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(widget)) return QString::number(slider->value());
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) return spin->text();
    return std::nullopt;
}

// The text cursor's position and anchor, when the widget edits text.
bool caretOf(const QWidget* widget, int& position, int& anchor) {
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
        position = field->cursorPosition();
        // With no selection the anchor is the cursor itself; otherwise it is whichever selection
        // end the cursor is not at. For example, with characters 2 to 5 selected and the cursor at
        // 2 the anchor is 5, and with the cursor at 5 it is 2.
        anchor = !field->hasSelectedText()                 ? position
                 : field->selectionStart() == position ? field->selectionEnd()
                                                       : field->selectionStart();
        return true;
    }
    if (const auto* notes = qobject_cast<const QPlainTextEdit*>(widget)) {
        position = notes->textCursor().position();
        anchor = notes->textCursor().anchor();
        return true;
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) {
        position = text->textCursor().position();
        anchor = text->textCursor().anchor();
        return true;
    }
    return false;
}

} // namespace

// A widget has no window handle until it has been created natively, so the handle is checked
// before asking whether it is exposed.
bool isOnScreen(const QWidget* window) { return window->windowHandle() && window->windowHandle()->isExposed(); }

// Looked at on every turn of a timer: there is no signal for it.
void whenOnScreen(const QList<QWidget*>& windows, std::function<void()> then) {
    // The timer is owned by the application, so it outlives the caller. It keeps running until
    // every window is exposed, and the windows must stay alive until then.
    auto* look = new QTimer(qApp);
    QObject::connect(look, &QTimer::timeout, look, [=] {
        for (const QWidget* window : windows)
            if (!isOnScreen(window)) return;
        // The timer is stopped and deleted later, not at once, because this runs inside its own
        // timeout. then() is called last, so it runs only once even if it spins the event loop.
        look->stop();
        look->deleteLater();
        then();
    });
    look->start(10);
}

WindowReports::WindowReports(std::function<void(const QString&)> print, QString drawRequest)
    : print_(std::move(print)), drawRequest_(std::move(drawRequest)) {
    qApp->installEventFilter(this);
    connect(&timer_, &QTimer::timeout, this, [this] { report(); });
    timer_.start(30);
}

// Counted as the window receives them, once each, before any widget does:
// a line printed by the timer afterwards comes once the event was handled.
bool WindowReports::eventFilter(QObject* watched, QEvent* event) {
    if (watched->isWindowType()) {
        if (event->type() == QEvent::MouseButtonPress) ++presses_;
        if (event->type() == QEvent::MouseButtonRelease) ++releases_;
        if (event->type() == QEvent::Wheel) ++wheels_;
    }
    // The base filter returns false, so the counted events are never consumed and still reach the
    // application.
    return QObject::eventFilter(watched, event);
}

void WindowReports::printChanged(const QString& key, const QString& line) {
    auto at = last_.find(key);
    // An unchanged line is dropped; a new one is remembered under its key and queued for this
    // pass.
    if (at != last_.end() && *at == line) return;
    last_.insert(key, line);
    pending_ << line;
}

// The lines of one moment are printed at once, so that a script never
// reads the focus without what the focused field holds.
void WindowReports::report() {
    reportWindows();
    reportPopups();
    reportFocus();
    reportInput();
    if (!pending_.isEmpty()) print_(pending_.join(QLatin1Char('\n')));
    pending_.clear();
    // Drawing comes after the pass's lines are printed, so "drawn" follows every line it covers.
    drawOnRequest();
}

void WindowReports::reportWindows() {
    QWidget* active = QApplication::activeWindow();
    printChanged(QStringLiteral("active"), QStringLiteral("active ") + (active ? active->windowTitle() : "none"));
    // Reported once they have the keyboard: keys typed before would go
    // elsewhere.
    const auto* dialog = qobject_cast<QFileDialog*>(active);
    // With no file dialog active, the cast gives null and the line reads "dialog closed".
    printChanged(QStringLiteral("dialog"),
                 dialog ? QStringLiteral("dialog ") + dialog->windowTitle() : QStringLiteral("dialog closed"));
    const auto* alert = qobject_cast<QMessageBox*>(active);
    printChanged(QStringLiteral("alert"),
                 alert ? QStringLiteral("alert ") + alert->text() : QStringLiteral("alert closed"));
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // Pop-ups and tool tips are left to reportPopups. The key is the widget's address, so two
        // windows with the same title are tracked apart.
        if (!top->isVisible() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip) continue;
        const QString key = QStringLiteral("window %1").arg(reinterpret_cast<quintptr>(top));
        printChanged(key, QStringLiteral("window %1 %2 %3").arg(top->windowTitle()).arg(top->width()).arg(top->height()));
        for (const QTabBar* tabs : top->findChildren<QTabBar*>())
            if (tabs->isVisible())
                printChanged(QStringLiteral("tab %1").arg(reinterpret_cast<quintptr>(tabs)),
                             QStringLiteral("tab ") + tabs->tabText(tabs->currentIndex()).remove(QLatin1Char('&')));
    }
}

void WindowReports::reportPopups() {
    QWidget* popup = QApplication::activePopupWidget();
    auto* menu = qobject_cast<QMenu*>(popup);
    const QString menuLine = menu ? QStringLiteral("menu ") + QString(menu->title()).remove(QLatin1Char('&'))
                                  : QStringLiteral("menu closed");
    // When the menu changes, the item is forgotten, so its line follows the new menu line even if
    // the text is the same.
    if (last_.value(QStringLiteral("menu")) != menuLine) forget(QStringLiteral("item"));
    printChanged(QStringLiteral("menu"), menuLine);
    if (menu) {
        const QAction* item = menu->activeAction();
        printChanged(QStringLiteral("item"),
                     QStringLiteral("item ") + (item ? QString(item->text()).remove(QLatin1Char('&')) : "none"));
    }
    // A pop-up's list is a pop-up window of the pop-up's own.
    auto* popUp = popup ? qobject_cast<QComboBox*>(popup->parentWidget()) : nullptr;
    const QString openLine = popUp ? QStringLiteral("open ") + nameOf(popUp) : QStringLiteral("open none");
    if (last_.value(QStringLiteral("open")) != openLine) forget(QStringLiteral("row"));
    printChanged(QStringLiteral("open"), openLine);
    // The row is the list view's current row, -1 when nothing is highlighted.
    if (popUp)
        printChanged(QStringLiteral("row"),
                     QStringLiteral("row %1 %2").arg(nameOf(popUp)).arg(popUp->view()->currentIndex().row()));
}

void WindowReports::reportFocus() {
    const QWidget* focus = QApplication::focusWidget();
    const QString focusLine = QStringLiteral("focus ") + nameOf(focus);
    // A new focus widget forgets value and caret, so both print after its focus line.
    if (last_.value(QStringLiteral("focus")) != focusLine) {
        forget(QStringLiteral("value"));
        forget(QStringLiteral("caret"));
    }
    printChanged(QStringLiteral("focus"), focusLine);
    // With no focus widget there is no value or caret to print, and the old ones stay forgotten.
    if (!focus) return;
    if (const auto value = valueOf(focus))
        printChanged(QStringLiteral("value"), QStringLiteral("value %1 %2").arg(nameOf(focus), *value));
    int position = 0;
    int anchor = 0;
    if (caretOf(focus, position, anchor))
        printChanged(QStringLiteral("caret"),
                     QStringLiteral("caret %1 %2 %3").arg(nameOf(focus)).arg(position).arg(anchor));
}

void WindowReports::reportInput() {
    printChanged(QStringLiteral("press"), QStringLiteral("input press %1").arg(presses_));
    printChanged(QStringLiteral("release"), QStringLiteral("input release %1").arg(releases_));
    printChanged(QStringLiteral("wheel"), QStringLiteral("input wheel %1").arg(wheels_));
}

// Each window painted now, and the display server through with what the
// painting sent it: a screenshot taken after the line shows every change
// reported before it.
void WindowReports::drawOnRequest() {
    // The file is removed before drawing, so each request yields exactly one "drawn" line.
    if (drawRequest_.isEmpty() || !QFile::exists(drawRequest_)) return;
    QFile::remove(drawRequest_);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) top->repaint();
    // sync waits for the display server to process what the repaints sent before the line is
    // printed.
    QGuiApplication::sync();
    print_(QStringLiteral("drawn %1").arg(++draws_));
}
