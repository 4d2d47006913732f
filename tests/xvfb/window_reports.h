// What any Qt application's windows show that a script driving them with
// real X input waits for, one line each, printed when it changes. A busy
// machine delivers input and draws late: the script sends a key or a click,
// then waits for the line that says what it did before it sends the next.
//
//   active <title>|none               the window that has the keyboard
//   focus <name>|none                 the widget that has the keyboard focus (its
//                                     object name; unnamed: its class, and a
//                                     button's title after a colon)
//   value <name> <text>               what the focused field, pop-up, slider or spin
//                                     box holds, after the "focus" line
//   caret <name> <position> <anchor>  the text cursor of the focused text field,
//                                     after the "focus" line
//   dialog <title>, dialog closed     a file dialog has the keyboard; no longer
//   alert <text>, alert closed        an alert has the keyboard; no longer
//   menu <title>, menu closed         a menu is open and takes the keys; none is
//   item <text>|none                  the open menu's highlighted item
//   open <name>, open none            a pop-up's list is open and takes the keys; none is
//   row <name> <n>                    the highlighted row of that list
//   tab <text>                        a tab bar's current tab
//   window <title> <w> <h>            a window's size
//   input press|release|wheel <n>     the mouse presses, releases and wheel notches
//                                     the application has handled, counted
//   drawn <n>                         every window is drawn and on the screen: printed
//                                     once the request file (when given) has appeared,
//                                     which it then removes; screenshots come after it
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

// Whether the window is on the screen: laid out, mapped and exposed.
bool isOnScreen(const QWidget* window);
// Calls then() once every one of the windows is on the screen.
void whenOnScreen(const QList<QWidget*>& windows, std::function<void()> then);

class WindowReports : public QObject {
public:
    WindowReports(std::function<void(const QString&)> print, QString drawRequest);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();
    void reportWindows();
    void reportFocus();
    void reportPopups();
    void reportInput();
    void drawOnRequest();
    // Prints the line when it differs from the last one printed under the
    // key; forget() has the next one printed whatever it is.
    void printChanged(const QString& key, const QString& line);
    void forget(const QString& key) { last_.remove(key); }

    std::function<void(const QString&)> print_;
    QString drawRequest_;
    QTimer timer_;
    QHash<QString, QString> last_;
    QStringList pending_;
    int presses_ = 0;
    int releases_ = 0;
    int wheels_ = 0;
    int draws_ = 0;
};
