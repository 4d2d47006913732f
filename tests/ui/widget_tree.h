#pragma once
// The application's windows and controls as a test finds them: by walking
// the widget tree, so that a control or window added later is found too.
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace appui::uitest {

// The widget and every widget inside it, parents before children, in the
// order they were made.
std::vector<QWidget*> widgetsIn(QWidget* root);

// The kinds of control the walk tells apart.
// - A value control: a slider (not a scroll bar), a pop-up or a spin field,
//   whose value a wheel turn could change.
bool isValueControl(const QWidget* widget);
// - A text field of its own (not the field of a pop-up or a spin field).
bool isTextField(const QWidget* widget);
// - A surface drawn by the application that shows what is under the pointer
//   while it is pressed (an editor, a graph, a chart, a sample strip or a
//   picture); labels inside it are read-outs, not settings.
bool isDrawnSurface(const QWidget* widget);
// - A widget of the application's own classes (not one of Qt's), told by its
//   most derived type, which a chart declares without a meta-object.
bool isOwnClass(const QWidget* widget);
// - A widget that takes a press itself: its own press handler accepts one in
//   its middle (a press on a widget that ignores it goes on to its parent).
//   The press and its release are sent to the widget alone, so this is for
//   windows whose state does not matter (a scratch main window's).
bool takesTheMouse(QWidget* widget);

// Shown to the user: visible in its window, and its window shown.
bool isShown(const QWidget* widget);

// A name for the widget within its window: the object names from the
// window down, a class name and place among its siblings where a widget
// has no name.
QString pathOf(const QWidget* widget);

// What every control of the window shows as its value, by path: a slider's
// or spin field's value, a pop-up's item, a field's or label's text, whether
// a switch is on; hidden ones too, so that a tab page shown or hidden
// changes nothing. `skip` leaves out the widgets a window shows for something
// other than a setting.
std::map<QString, QString> shownValues(QWidget* window, const std::function<bool(const QWidget*)>& skip);

// The application's own windows now shown (no menus, pop-up lists or tips).
std::vector<QWidget*> shownWindows();

// A widget of a window by its path, on a tab page of the main window (or -1).
struct Target {
    QString path;
    int page = -1;
};

// The widget of the window at the path; nullptr when there is none.
QWidget* widgetAt(QWidget* window, const QString& path);

// How a window is opened: a push button of one of the main window's tab
// pages, or an action of one of its menus; then, for a window opened from
// inside another, the push buttons clicked in each window opened on the way.
struct WindowOpener {
    int page = -1;               // the tab page holding the button; -1 for a menu action
    QString trigger;             // the button's or the action's object name
    QString windowName;          // what opens: its title, else its object or class name
    std::vector<QString> within; // the paths of the buttons clicked in the windows opened on the way
};

// A window that shows a point editor only once a channel is chosen from one
// of its pop-ups.
bool holdsHiddenPointEditor(QWidget* window);
// The first item of the pop-up that shows the window's point editor, chosen
// as the user chooses it; false when no pop-up shows it.
bool chooseChannel(QWidget* window);

// A window of the application as the walk found it: how it opens (none for
// the main window), whether a channel is chosen in it, and what of it a
// press reaches and what hides itself when clicked.
struct FoundWindow {
    std::optional<WindowOpener> opener;
    bool channelChosen = false;
    // Every shown widget of the application's own classes that takes a press.
    std::vector<Target> surfaces;
    // The push buttons that hide or disable themselves, or close their
    // window, when clicked (OK, Accept, Finish Editing).
    std::vector<Target> hidingButtons;
};

// Walks the application from its main window: clicks every push button of
// every tab page and triggers every action of its Window menu, noting which
// new windows each opens; then, in each window found, clicks each of its
// push buttons in turn (the window opened afresh for each) and follows the
// windows those open. A window that shows a point editor once a channel is
// chosen is walked in that state too. Each window opened is closed again.
// Meant for a scratch main window, whose buttons may change its own
// settings; load what enables its buttons before the walk.
std::vector<FoundWindow> walkApplication(QWidget& window);

// Opens the opener's window in `window` as the walk did (its button
// clicked or its action triggered, then the buttons on the way) and
// answers it (nullptr when none opened).
QWidget* openWindow(QWidget& window, const WindowOpener& opener);

} // namespace appui::uitest
