#pragma once
#include <QObject>
#include <QString>

class QPushButton;

namespace appui {

// A button that reads otherwise while Option (the Alt key) is held with the
// pointer over it. Its action reads the button's text, so a click does what
// the button shows at that moment.
//
// Only a press of Option made while the pointer is over the button counts:
// an Option still down from the shortcut that opened the window, or already
// held as the pointer arrived, changes nothing until it is pressed again.
// Otherwise a window opened with Alt+letter under the pointer would open
// offering its other action to a click meant for the usual one.
//
// The key is followed through the application's own key events, wherever
// the keyboard is, rather than asked of the window system on entering:
// releasing it, or a key that comes without it, puts the usual title back
// at once. So do leaving or hiding the button, and any window or the whole
// application losing the keyboard, after which a release may not be seen.
//
// The button owns it.
class OptionTitle : public QObject {
    Q_OBJECT
public:
    // Shows `title` at once; `optionTitle` while Option is held over it.
    OptionTitle(QPushButton& button, QString title, QString optionTitle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showOptionTitle(bool option);

    QPushButton& button_;
    const QString title_;
    const QString optionTitle_;
    bool pointerOver_ = false;
};

} // namespace appui
