#pragma once
#include <QMetaObject>
#include <functional>

class QLineEdit;

namespace appui {

// Takes what the user typed into a field once they are done with it: on
// Return, and when the field loses the focus (Tab, a click elsewhere, OK or
// Save pressed, its window closed), as if Return had been pressed, so that a
// field never shows a number that is not in force. A field is taken once per
// edit: Return and then leaving acts once, and the focus passing through a
// field without typing takes nothing. Text set from code is no edit.
//
// The taker is held by the field's owner: it disconnects when destroyed, so a
// field that loses the focus while its window is torn down reaches no
// half-destroyed owner.
class TypedFieldTaker {
public:
    TypedFieldTaker(QLineEdit& field, std::function<void()> take);
    ~TypedFieldTaker();
    TypedFieldTaker(const TypedFieldTaker&) = delete;
    TypedFieldTaker& operator=(const TypedFieldTaker&) = delete;

private:
    QMetaObject::Connection connection_;
};

} // namespace appui
