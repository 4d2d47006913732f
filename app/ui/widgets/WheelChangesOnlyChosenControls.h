#pragma once

namespace appui {

// The wheel's one rule, for every window of the application. A slider,
// pop-up or spin field takes the wheel and the touchpad (either way, up and
// down or sideways) only once the user has chosen it: clicked it, or reached
// it with a Tab or Shift-Tab key or a shortcut. The focus a window gives a
// control as it opens, that code gives it, or that Qt moves on by itself
// when the focused control is hidden or disabled, chooses nothing; a press
// anywhere else takes the choice back. Over a control not chosen the wheel scrolls the
// nearest scroll area around it, or does nothing, so a scroll made to reach
// a control, or a notch over a window just opened, changes no setting.
// Scroll bars, tables, lists, text and charts scroll or zoom their own
// contents as before: theirs are no settings. The wheel never gives a widget
// the focus.
//
// Installs the rule on the running application, for its life; a second call
// does nothing. The application shell calls it, and so does a test that
// builds windows without the shell.
void letWheelChangeOnlyChosenControls();

} // namespace appui
