#pragma once

class QScrollArea;

namespace appui {

// Inside a scroll area the wheel and the touchpad scroll the page: a slider,
// pop-up or spin field under the pointer takes them only while it holds the
// keyboard focus (a click or Tab gives it; the wheel no longer does), so a
// scroll made to reach a control never changes another on the way. A click
// on the page's empty space takes the focus back from the control. Call once
// the area holds its page with every control on it.
void letWheelScrollPage(QScrollArea& area);

} // namespace appui
