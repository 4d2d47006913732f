/*
 * Finds the application's windows and controls by walking Qt's widget tree, and sorts widgets into
 * kinds by their classes, their dynamic type and how they take a test press. A widget is named by
 * a path of object names, or of class-and-place names, so it can be found again after its window
 * is closed and reopened. ApplicationWalk clicks each enabled push button of the main window's tab
 * pages and each Window-menu action, queues the windows they open, then reopens each queued window
 * once per button and follows deeper windows. Each window opened is closed again by comparing
 * shownWindows with a snapshot taken before.
 */
#include "tests/ui/widget_tree.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <cxxabi.h>
#include <cstdlib>
#include <deque>
#include <memory>
#include <typeinfo>

#include "Charts/views/ChartViewBase.h"
#include "app/ui/editors/PointEditorView.h"

namespace appui::uitest {

namespace {

// Depth first, each parent before its children, and children in children() order; a child that is
// a window of its own, such as a dialog parented here, is left out with all it holds.
void collect(QWidget* widget, std::vector<QWidget*>& into) {
    into.push_back(widget);
    for (QObject* child : widget->children())
        if (auto* inner = qobject_cast<QWidget*>(child); inner && !inner->isWindow()) collect(inner, into);
}

// The class names a surface the user presses on derives from; a chart is
// told by its base class, which declares no meta-object of its own.
const char* const surfaceClasses[] = {"appui::YUpView", "appui::ColorSampleView", "appui::ColorPreviewImageView",
                                      "appui::ZWDropView"};

// Without an object name, a widget is its class name and the count of earlier siblings of that
// very class, named or not: after a QLabel and a QPushButton named "ok", an unnamed QPushButton is
// "QPushButton#1".
QString nameOf(const QWidget* widget) {
    if (!widget->objectName().isEmpty()) return widget->objectName();
    const QWidget* parent = widget->parentWidget();
    int place = 0;
    if (parent)
        for (QObject* sibling : parent->children()) {
            if (sibling == widget) break;
            if (sibling->metaObject() == widget->metaObject()) ++place;
        }
    return QStringLiteral("%1#%2").arg(QString::fromLatin1(widget->metaObject()->className())).arg(place);
}

bool isOwnWindow(const QWidget* widget) {
    // windowType() masks off the hint flags; Popup, ToolTip, Sheet and the other types are left
    // out, so menus and pop-up lists never count.
    const auto kind = widget->windowType();
    return kind == Qt::Window || kind == Qt::Dialog || kind == Qt::Tool;
}

QSet<QWidget*> windowsNow() {
    const auto shown = shownWindows();
    return {shown.begin(), shown.end()};
}

// Closes the windows that were not there before, and lets closed dialogs
// that delete themselves go.
void closeNewWindows(const QSet<QWidget*>& before) {
    for (QWidget* window : shownWindows())
        if (!before.contains(window)) window->close();
    // Dialogs that delete themselves on close only post their deletion; delivering DeferredDelete
    // now removes them before the next snapshot.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

QWidget* newWindow(const QSet<QWidget*>& before) {
    for (QWidget* window : shownWindows())
        if (!before.contains(window)) return window;
    return nullptr;
}

QAbstractButton* buttonOf(QWidget& window, const WindowOpener& opener) {
    auto* tabs = window.findChild<QTabWidget*>();
    // An opener whose page is out of range, or a window with no tab widget, gets no button.
    if (!tabs || opener.page < 0 || opener.page >= tabs->count()) return nullptr;
    // findChild searches the page recursively by object name and answers the first match.
    return tabs->widget(opener.page)->findChild<QAbstractButton*>(opener.trigger);
}

QAction* actionOf(QWidget& window, const QString& name) {
    for (QAction* action : window.findChildren<QAction*>(name))
        if (!action->menu()) return action;
    return nullptr;
}

} // namespace

std::vector<QWidget*> widgetsIn(QWidget* root) {
    std::vector<QWidget*> widgets;
    if (root) collect(root, widgets);
    return widgets;
}

bool isValueControl(const QWidget* widget) {
    // Tested first because QScrollBar derives from QAbstractSlider.
    if (qobject_cast<const QScrollBar*>(widget)) return false;
    return qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

bool isTextField(const QWidget* widget) {
    if (auto* line = qobject_cast<const QLineEdit*>(widget)) {
        const QWidget* parent = line->parentWidget();
        // A line edit inside a pop-up or a spin field is that control's own editor, not a field of
        // its own; read-only fields are left out too.
        return !qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractSpinBox*>(parent) &&
               !line->isReadOnly();
    }
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(widget)) return !rich->isReadOnly();
    return false;
}

bool isDrawnSurface(const QWidget* widget) {
    // dynamic_cast sees the chart base's C++ type, which inherits() cannot match by name.
    if (dynamic_cast<const charts::ChartViewBase*>(widget)) return true;
    for (const char* name : surfaceClasses)
        if (widget->inherits(name)) return true;
    return false;
}

// isVisibleTo the window counts a widget as hidden when any ancestor is, such as a tab page not
// shown.
bool isShown(const QWidget* widget) { return widget->window()->isVisible() && widget->isVisibleTo(widget->window()); }

QString pathOf(const QWidget* widget) {
    QStringList names;
    // Climbs to the first window and prepends each name, so the window comes first, as in
    // "mainWindow/QWidget#0/okButton".
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) names.prepend(nameOf(w));
    return names.join(QLatin1Char('/'));
}

std::map<QString, QString> shownValues(QWidget* window, const std::function<bool(const QWidget*)>& skip) {
    std::map<QString, QString> values;
    for (QWidget* widget : widgetsIn(window)) {
        // skip is asked first, so a skipped widget is left out whatever its kind.
        if (skip(widget)) continue;
        QString value;
        if (qobject_cast<QScrollBar*>(widget)) continue;
        // The order of the tests matters: a spin field is read by its text before its inner line
        // edit is reached, and that line edit then fails isTextField. A pop-up reads as its index
        // and text, such as "2 Red".
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
            value = QString::number(slider->value());
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
            value = spin->text();
        else if (auto* popUp = qobject_cast<QComboBox*>(widget))
            value = QStringLiteral("%1 %2").arg(popUp->currentIndex()).arg(popUp->currentText());
        else if (auto* line = qobject_cast<QLineEdit*>(widget); line && isTextField(line))
            value = line->text();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            value = plain->toPlainText();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
            value = button->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto* label = qobject_cast<QLabel*>(widget))
            value = label->text();
        else
            continue;
        values[pathOf(widget)] = value;
    }
    return values;
}

std::vector<QWidget*> shownWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && isOwnWindow(widget)) windows.push_back(widget);
    return windows;
}

QWidget* widgetAt(QWidget* window, const QString& path) {
    // Paths are computed in tree order until one matches, so of several widgets sharing a path the
    // first is answered.
    for (QWidget* widget : widgetsIn(window))
        if (pathOf(widget) == path) return widget;
    return nullptr;
}

bool isOwnClass(const QWidget* widget) {
    int status = 0;
    // typeid on the dereferenced widget gives its most derived type; the demangled name is
    // allocated by the runtime and freed with std::free through the unique_ptr.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*widget).name(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !demangled) return false;
    const QString name = QString::fromLatin1(demangled.get());
    // Qt's classes are Q-named and in no namespace.
    return !(name.startsWith(QLatin1Char('Q')) && !name.contains(QStringLiteral("::")));
}

bool takesTheMouse(QWidget* widget) {
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Straight to the widget's own handler: through the application an
    // ignored press would go on to the parents.
    static_cast<QObject*>(widget)->event(&press);
    // A new event starts accepted and QWidget's own mousePressEvent ignores it, so it stays
    // accepted only when an override keeps it.
    const bool taken = press.isAccepted();
    // The release carries no held button, so the widget is not left pressed after the probe.
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    static_cast<QObject*>(widget)->event(&release);
    return taken;
}

bool holdsHiddenPointEditor(QWidget* window) {
    for (QWidget* widget : widgetsIn(window))
        if (qobject_cast<PointEditorView*>(widget) && !isShown(widget)) return true;
    return false;
}

bool chooseChannel(QWidget* window) {
    for (QWidget* widget : widgetsIn(window)) {
        auto* popUp = qobject_cast<QComboBox*>(widget);
        // Only shown pop-ups with at least one item are tried, in tree order; each one tried keeps
        // index 0 even when it was not the one that shows the editor.
        if (!popUp || !isShown(popUp) || popUp->count() == 0) continue;
        popUp->setCurrentIndex(0);
        // setCurrentIndex alone does not emit activated, which Qt emits only for a user's choice;
        // emitting it runs the handlers a real pick would.
        emit popUp->activated(0);
        if (!holdsHiddenPointEditor(window)) return true;
    }
    return false;
}

namespace {

// The push buttons the user can click in the root, by path.
std::vector<QString> clickableButtons(QWidget* root) {
    // Paths rather than pointers, because the window is opened afresh for each button and old
    // pointers would not survive.
    std::vector<QString> paths;
    for (QWidget* widget : widgetsIn(root)) {
        auto* button = qobject_cast<QPushButton*>(widget);
        if (button && isShown(button) && button->isEnabled()) paths.push_back(pathOf(button));
    }
    return paths;
}

// What a click did to the button: hid or disabled it, or closed its window.
bool hidItself(const QPointer<QAbstractButton>& button) {
    // The QPointer is null once the button is deleted, as happens when its window is deleted on
    // close.
    return !button || !isShown(button) || !button->isEnabled();
}

QString titleOf(const QWidget* window) {
    if (!window->windowTitle().isEmpty()) return window->windowTitle();
    if (!window->objectName().isEmpty()) return window->objectName();
    return QString::fromLatin1(window->metaObject()->className());
}

// The shown widgets of the root that a press reaches.
std::vector<Target> surfacesIn(QWidget* root, int page) {
    std::vector<Target> found;
    for (QWidget* widget : widgetsIn(root))
        if (widget != root && isShown(widget) && widget->isEnabled() && isOwnClass(widget) && takesTheMouse(widget))
            // A scroll area's presses land on its viewport; sent to the area itself they reach nothing.
            found.push_back({pathOf(qobject_cast<QAbstractScrollArea*>(widget)
                                        ? qobject_cast<QAbstractScrollArea*>(widget)->viewport()
                                        : widget),
                             page});
    return found;
}

class ApplicationWalk {
public:
    explicit ApplicationWalk(QWidget& window) : window_(window) {}

    std::vector<FoundWindow> run() {
        FoundWindow main;
        std::deque<WindowOpener> toWalk;
        auto* tabs = window_.findChild<QTabWidget*>();
        for (int page = 0; tabs && page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            // Lets the newly current page show and lay out before its widgets are probed.
            QApplication::processEvents();
            const auto surfaces = surfacesIn(tabs->widget(page), page);
            main.surfaces.insert(main.surfaces.end(), surfaces.begin(), surfaces.end());
            for (const QString& path : clickableButtons(tabs->widget(page))) {
                // A previous click may have switched the page, so it is chosen again and the
                // button is looked up afresh by its path.
                tabs->setCurrentIndex(page);
                auto* button = qobject_cast<QAbstractButton*>(widgetAt(&window_, path));
                if (!button || !isShown(button) || !button->isEnabled()) continue;
                const QSet<QWidget*> before = windowsNow();
                QPointer<QAbstractButton> clicked(button);
                button->click();
                QApplication::processEvents();
                if (hidItself(clicked)) main.hidingButtons.push_back({path, page});
                // Only named buttons are queued, since openWindow finds the trigger again by its
                // object name.
                if (QWidget* opened = newWindow(before); opened && clicked && !clicked->objectName().isEmpty())
                    toWalk.push_back({page, clicked->objectName(), titleOf(opened), {}});
                closeNewWindows(before);
            }
        }
        if (tabs) tabs->setCurrentIndex(0);
        if (auto* menu = window_.findChild<QMenu*>(QStringLiteral("windowMenu")))
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || action->menu() || action->objectName().isEmpty()) continue;
                const QSet<QWidget*> before = windowsNow();
                action->trigger();
                QApplication::processEvents();
                if (QWidget* opened = newWindow(before)) toWalk.push_back({-1, action->objectName(), titleOf(opened), {}});
                closeNewWindows(before);
            }
        std::vector<FoundWindow> found{main};
        QSet<QString> walked;
        while (!toWalk.empty()) {
            const WindowOpener opener = toWalk.front();
            toWalk.pop_front();
            // A window is walked once by each road to it; a road ends at a
            // window it has been through already.
            QString road = opener.trigger;
            // The road's key is the trigger joined to the paths on the way, as in
            // "openColors>pickButton>okButton"; a road with more than three buttons on the way is
            // dropped.
            for (const QString& path : opener.within) road += QLatin1Char('>') + path;
            if (walked.contains(road) || opener.within.size() > 3) continue;
            walked.insert(road);
            if (!walkWindow(opener, false, found, toWalk)) continue;
            const QSet<QWidget*> before = windowsNow();
            // Opened once more only to ask whether a channel must be chosen; if so, the window is
            // walked a second time in that state.
            QWidget* opened = openWindow(window_, opener);
            const bool channels = opened && holdsHiddenPointEditor(opened);
            closeNewWindows(before);
            if (channels) walkWindow(opener, true, found, toWalk);
        }
        return found;
    }

private:
    QWidget* open(const WindowOpener& opener, bool channel) {
        QWidget* opened = openWindow(window_, opener);
        if (opened && channel) chooseChannel(opened);
        return opened;
    }

    bool walkWindow(const WindowOpener& opener, bool channel, std::vector<FoundWindow>& found,
                    std::deque<WindowOpener>& toWalk) {
        const QSet<QWidget*> before = windowsNow();
        // This first opening only lists the surfaces and button paths; the window is then closed.
        QWidget* opened = open(opener, channel);
        if (!opened) {
            closeNewWindows(before);
            return false;
        }
        FoundWindow window{opener, channel, surfacesIn(opened, -1), {}};
        const auto buttons = clickableButtons(opened);
        closeNewWindows(before);
        for (const QString& path : buttons) {
            // Opened afresh for each button, so each click starts from the window as it opens
            // rather than from what earlier clicks left.
            QWidget* shown = open(opener, channel);
            auto* button = shown ? qobject_cast<QAbstractButton*>(widgetAt(shown, path)) : nullptr;
            if (button && isShown(button) && button->isEnabled()) {
                const QSet<QWidget*> mid = windowsNow();
                QPointer<QAbstractButton> clicked(button);
                button->click();
                QApplication::processEvents();
                if (hidItself(clicked)) window.hidingButtons.push_back({path, -1});
                // Windows opened during a channel-chosen walk are not followed, nor is one titled
                // like the window it came from; a deeper opener keeps the page and trigger and
                // adds this button's path.
                if (QWidget* next = newWindow(mid); next && !channel && titleOf(next) != opener.windowName) {
                    WindowOpener deeper = opener;
                    deeper.windowName = titleOf(next);
                    deeper.within.push_back(path);
                    toWalk.push_back(deeper);
                }
            }
            // Closes this window and whatever the click opened, against the snapshot taken before
            // the first opening.
            closeNewWindows(before);
        }
        found.push_back(window);
        return true;
    }

    QWidget& window_;
};

} // namespace

std::vector<FoundWindow> walkApplication(QWidget& window) { return ApplicationWalk(window).run(); }

QWidget* openWindow(QWidget& window, const WindowOpener& opener) {
    const QSet<QWidget*> before = windowsNow();
    // A page of 0 or more means a tab-page button; when the tabs or the button are missing,
    // nullptr is answered without clicking.
    if (opener.page >= 0) {
        auto* tabs = window.findChild<QTabWidget*>();
        QAbstractButton* button = buttonOf(window, opener);
        if (!tabs || !button) return nullptr;
        tabs->setCurrentIndex(opener.page);
        button->click();
    } else if (QAction* action = actionOf(window, opener.trigger)) {
        action->trigger();
    }
    QApplication::processEvents();
    QWidget* opened = newWindow(before);
    for (const QString& path : opener.within) {
        // Each path is clicked in the window the previous step opened; a path not found there
        // answers nullptr and leaves the windows opened so far for the caller to close.
        auto* button = opened ? qobject_cast<QAbstractButton*>(widgetAt(opened, path)) : nullptr;
        if (!button) return nullptr;
        const QSet<QWidget*> onTheWay = windowsNow();
        button->click();
        QApplication::processEvents();
        // Each step takes its own snapshot, so only the window opened by this click is taken.
        opened = newWindow(onTheWay);
    }
    return opened;
}

} // namespace appui::uitest
