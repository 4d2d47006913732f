#pragma once
#include <functional>

class QAbstractSlider;
class QComboBox;

namespace appui {

// Calls `action` with the slider's new position each time the user moves it:
// by dragging, clicking the groove, keys or the wheel. This is the one rule
// of what a user's slider move is, for every slider of every window:
// - a value set in code (a preset loading its positions) calls nothing, as a
//   control's action is sent only for the user's own changes;
// - a key or a wheel step that leaves the slider where it was (pushed past
//   an end) calls nothing either: nothing on the screen moved, so nothing
//   may be chosen, dropped or recomputed for it;
// - the slider shows the new value before the action runs.
void onUserSliderMove(QAbstractSlider* slider, std::function<void(int)> action);

// Calls `pressed` when the user takes hold of the slider's handle and
// `released` when they let it go, telling whether the handle is back where
// it was pressed: a drag from press to release is one gesture. Let go on
// the pixel where it was pressed, the handle takes back the position it was
// pressed at, through the slider's own move action.
void onUserSliderDrag(QAbstractSlider* slider, std::function<void()> pressed,
                      std::function<void(bool backWherePressed)> released);

// Calls `action` with the item's index each time the user chooses an item of
// the pop-up other than the one it showed: from its list, by keys or by the
// wheel. The item it showed chosen again asks for nothing, and calls
// nothing: acting on it would put back presets over the user's own settings
// for a choice that changed nothing. An item set in code calls nothing
// either.
void onUserPopUpChoice(QComboBox* popUp, std::function<void(int)> action);

} // namespace appui
