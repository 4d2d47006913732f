#pragma once

namespace appui {

// Typing's one rule, for every window of the application. What the user has
// typed into a field and not yet taken, or into a table cell still open, is
// taken (or refused, its alert coming after) before anything acts on it:
// - an action run by its shortcut (Ctrl+Q, ...) or a button by its mnemonic
//   (Alt and a letter), which do not move the keyboard, so the field is
//   never left;
// - a file dropped on a window;
// - a window closing (its close button, the window manager's close key,
//   Quit), whose fields go with it.
// Exactly as a click on a button takes the field by leaving it. Every other
// route leaves the field first: a menu, the menu bar or a pop-up list taking
// the keyboard takes the typing then (TypedFieldTaker), so a menu's item
// acts on what the field shows.
//
// Installs the rule on the running application, for its life; a second call
// does nothing. The application shell calls it, and so does a test that
// builds windows without the shell.
void letTypingBeTakenBeforeActions();

} // namespace appui
