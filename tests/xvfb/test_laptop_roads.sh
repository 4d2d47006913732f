#!/usr/bin/env bash
# The window on a 1280x720 laptop screen, at the size it opens at, driven by
# a real mouse wheel on a private Xvfb display: the wheel scrolls each
# screen and changes no setting on the way, over the sliders and pop-ups as
# anywhere else; a slider clicked first takes the wheel.
#   - blending screen: three notches down over Printer model and over the
#     Cyan Highlight slider move the page; the printer, the ink set, the
#     toner and every slider stay;
#   - a click on the Cyan Highlight knob, then a notch: the slider moves;
#   - linearization screen, scrolled to the bottom: notches down and up over
#     Moving Average and over Export as move the page only; the window, the
#     spline weight and the export kind stay.
# Screenshots go to the working directory's xvfb-laptop folder.
# Usage: test_laptop_roads.sh <driver executable>
set -euo pipefail
driver=$1
work=$(pwd)/xvfb-laptop
rm -rf "$work"
mkdir -p "$work"
cd "$work"
source "$(dirname "$0")/main_window_session.sh"
start_main_window 1280x720 as-opened
shot laptop-start

last() { grep "^$1" "$out" | tail -n 1; }
scroll_max() { last "scroll $1 " | cut -d' ' -f4; }
# Waits until the screen has scrolled to the value.
await_scroll() { # scroller, value, after line
  await "^scroll $1 $2 " "$3" >/dev/null
}
# Turns the wheel over a control: 4 is a notch up, 5 a notch down.
wheel_over() { # control, button, notches
  xdotool mousemove $(centre "$1")
  notches "$2" "$3"
}
# Fails when a line of the kinds given came after line $1.
nothing_changed() { # after, ERE of the lines that would say a setting changed, what
  if tail -n +"$(($1 + 1))" "$out" | grep -Eq "$2"; then
    fail "$3: $(tail -n +"$(($1 + 1))" "$out" | grep -E "$2" | head -n 3 | tr '\n' ' ')"
  fi
}
# The wheel over a control moves the page to the value and no setting.
scrolls_only() { # control, button, notches, scroller, value, ERE of the lines of a changed setting
  local at
  at=$(mark)
  wheel_over "$1" "$2" "$3"
  await_scroll "$4" "$5" "$at"
  shot "laptop-wheel-over-$1-$2"
  nothing_changed "$at" "$6" "the wheel over $1 changed a setting"
  echo "ok: $3 notches ($2) over $1 scroll the page to $5 and change no setting"
}

# --- blending screen ---------------------------------------------------------
blend=blendingScreenScroller
# The page's largest scroll is learnt from its first report.
at=$(mark)
wheel_over printerModelSelectionMenu 5 1
await "^scroll $blend [1-9]" "$at" >/dev/null
max=$(scroll_max $blend)
wheel_over printerModelSelectionMenu 4 1
await_scroll $blend 0 "$at"
scrolls_only printerModelSelectionMenu 5 3 $blend $((180 < max ? 180 : max)) '^(popup|slider) '
scrolls_only cyanHighlightSlider 4 5 $blend 0 '^(popup|slider) '
scrolls_only cyanHighlightSlider 5 3 $blend $((180 < max ? 180 : max)) '^(popup|slider) '

# Clicked first, the slider takes the wheel.
at=$(mark)
click_at $(last 'handle cyanHighlightSlider ' | cut -d' ' -f3,4)
await_focus cyanHighlightSlider
notches 5 1
line=$(await '^slider cyanHighlightSlider ' "$at")
nothing_changed "$at" "^scroll " "the page scrolled under a clicked slider"
shot laptop-blending-clicked-slider
echo "ok: a clicked slider takes the wheel (${line#slider })"

# --- linearization screen ---------------------------------------------------
lin=linearizationScreenScroller
show_linearization
shot laptop-linearization-top
at=$(mark)
xdotool mousemove 640 400 # the graphs scroll the page
notches 5 10
await "^scroll $lin [1-9]" "$at" >/dev/null
max=$(scroll_max $lin)
await_scroll $lin "$max" "$at"
smoothing_before=$(last 'smoothing ')
shot laptop-linearization-bottom
nothing_changed "$at" '^smoothing ' "scrolling down the linearization screen changed a setting"
# At the bottom the page cannot move further down; three notches up from
# the same place then take it back to the top, whatever passes under the
# pointer on the way.
for control in movingAverageSmoothingSlider exportFileOptionsPopupButton; do
  at=$(mark)
  wheel_over "$control" 5 3
  notches 4 3
  await_scroll $lin 0 "$at"
  shot "laptop-wheel-over-$control"
  nothing_changed "$at" '^smoothing ' "the wheel over $control changed a setting"
  [[ $(last 'smoothing ') == "$smoothing_before" ]] || fail "the settings moved: $(last 'smoothing ')"
  echo "ok: notches down and up over $control move the page only ($smoothing_before)"
  at=$(mark)
  xdotool mousemove 640 400
  notches 5 3
  await_scroll $lin "$max" "$at"
done

kill "$driver_pid"
echo "laptop roads under X: all checks passed"
