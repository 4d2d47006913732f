#pragma once
#include <QPointer>
#include <QString>
#include <functional>

class QFocusEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace appui {

// Whether the keyboard going away from a field (or a table cell's editor)
// leaves it, so that what was typed is taken, as Tab takes it: for anything
// but the field's own copy-and-paste menu. A menu, the menu bar, a pop-up
// list or another window leaves it; the field may never get the keyboard
// back (Escape hands it to the menu bar), and a value shown would not be the
// one in force.
bool keyboardLeavesField(const QFocusEvent& focusOut, const QWidget& field);

// Takes what the user typed into a field once they are done with it: on
// Return; when the keyboard leaves the field (Tab, a click elsewhere, another
// window, a menu or pop-up list opened, the menu bar); and, through the
// application's typing rule, before any action runs and when the field's
// window closes, as if Return had been pressed, so that a field never shows
// a number that is not in force. Only the field's own copy-and-paste menu
// takes nothing.
//
// A field is taken once per edit: Return and then leaving acts once, and the
// focus passing through a field without typing takes nothing. Text set from
// code is no edit; the text a field last showed so is the value in force.
// Typing that reads as that value ("20.0" over "20") takes nothing and
// shows the value as it was. Escape while typing puts the value in force
// back and takes nothing; Escape with nothing typed goes on to the window.
//
// The taker is held by the field's owner: it lets the field go when
// destroyed, so a field that loses the focus while its window is torn down
// reaches no half-destroyed owner.
class TypedFieldTaker {
public:
    TypedFieldTaker(QLineEdit& field, std::function<void()> take);
    ~TypedFieldTaker();
    TypedFieldTaker(const TypedFieldTaker&) = delete;
    TypedFieldTaker& operator=(const TypedFieldTaker&) = delete;

    // Whether the user has typed into the field since its value was last
    // taken or shown.
    bool typing() const;
    // Takes what was typed, as Return does; nothing when nothing was typed.
    void takeTyping();
    // Shows the value in force again and takes nothing.
    void dropTyping();

    // Takes what was typed into every field that has a taker: before an
    // action runs, or, for the fields of one window, as it closes.
    static void takeTypingEverywhere();
    static void takeTypingIn(const QWidget* window);

private:
    static void takeTypingWhere(const std::function<bool(const QLineEdit&)>& where);

    QLineEdit& field_;
    std::function<void()> take_;
    // The text the field showed when its value was last set or taken.
    QString inForce_;
    QPointer<QObject> watcher_;
};

} // namespace appui
