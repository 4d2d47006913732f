#pragma once
// The application's windows and controls as a test finds them: by walking
// the widget tree, so that a control or window added later is found too.
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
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
// - A surface the user presses on: an editor, a graph, a chart, a sample
//   strip or a picture.
bool isDrawnSurface(const QWidget* widget);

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

// How a window is opened: a push button of one of the main window's tab
// pages, or an action of one of its menus.
struct WindowOpener {
    int page = -1;      // the tab page holding the button; -1 for a menu action
    QString trigger;    // the button's or the action's object name
    QString windowName; // what opens: its title, else its object or class name
};

// Clicks every push button of every tab page of `window`, and triggers
// every action of its Window menu, noting which new windows each opens;
// each window found is closed again. Meant for a scratch main window, whose
// buttons may change its own settings.
std::vector<WindowOpener> findWindowOpeners(QWidget& window);

// Presses the opener's button or triggers its action in `window` and
// answers the window it opened (nullptr when none did).
QWidget* openWindow(QWidget& window, const WindowOpener& opener);

} // namespace appui::uitest
