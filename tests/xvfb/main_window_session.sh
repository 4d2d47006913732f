# Sourced by the real-window tests of the main window: starts the window
# driver (blending_screen_driver) on a private Xvfb display and gives the
# steps a user takes, each waiting for what the window reports.
# Needs: work (a fresh folder), driver (the driver executable).
out="$work/driver.out"
: >"$out"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
# The settings (Open Recent) of this run only.
export XDG_CONFIG_HOME="$work/config"

centre() { # name -> "x y" of the control's centre
  local x y w h
  read -r _ _ x y w h < <(grep "^ready $1 " "$out" | tail -n 1)
  echo "$((x + w / 2)) $((y + h / 2))"
}
click_on() { click_at $(centre "$1"); }
# click_into NAME: a click on the control; returns once it has the keyboard.
click_into() {
  click_on "$1"
  await_focus "$1"
}

# pick_in_list NAME COUNT: in NAME's open list, COUNT items down (up when
# negative), each key once the list shows the one before highlighted; then
# Return takes the item, and the list has closed.
pick_in_list() {
  local key=Down step=1 count=$2 row
  if ((count < 0)); then key=Up step=-1 count=$((-count)); fi
  row=$(await "^row $1 " "$(grep -n "^open $1\$" "$out" | tail -n 1 | cut -d: -f1)" | cut -d' ' -f3)
  for _ in $(seq "$count"); do
    row=$((row + step))
    key_then "$key" "^row $1 $row\$"
  done
  key_then Return '^open none'
}
# A pop-up: click it open, move down to the item, take it.
choose() { # pop-up name, number of items down (up when negative) from the current one
  local at
  at=$(mark)
  click_on "$1"
  await "^open $1$" "$at" >/dev/null
  pick_in_list "$@"
  await "^popup $1 " "$at" >/dev/null
  await "^state " "$(grep -n "^popup $1 " "$out" | tail -n 1 | cut -d: -f1)" >/dev/null
}

state_field() { await '^state ' | tr ' ' '\n' | sed -n "s/^$1=//p"; }

# The product's reader on a saved file: sets quad_header, quad_channels and
# quad_largest (the largest value of each channel, comma-separated).
read_quad() {
  local word _k0 _k128 _k255 _zeros
  read -r word quad_header quad_channels _k0 _k128 _k255 _zeros quad_largest < <("$driver" read-quad "$1" 2>/dev/null)
  [[ $word == quad ]] || fail "the product's reader did not take $(basename "$1")"
}


# Starts the window; returns once it has placed its controls.
# start_main_window [SCREEN [MODE]]: a 1280x1024 screen and the driver's
# window mode unless given.
start_main_window() {
  start_xvfb "${1:-1280x1024}" "$work"
  XVFB_DRAW_REQUEST="$out.draw" "$driver" "${2:-window}" >>"$out" 2>"$work/driver.err" &
  driver_pid=$!
  xvfb_pids+=("$driver_pid")
  await '^state ' >/dev/null
  await '^ready inkPercentGraph ' >/dev/null
}

# Clicks a button that opens a file dialog, types the path and confirms it;
# returns once the dialog has closed.
through_dialog() { # button, dialog title (ERE), path, screenshot name (optional)
  local at
  at=$(mark)
  click_on "$1"
  await "^dialog $2" "$at" >/dev/null
  if [[ -n ${4:-} ]]; then shot "$4"; fi
  type_into fileNameEdit "$3"
  key_then Return '^dialog closed'
}

# Shows the linearization screen.
show_linearization() {
  local at
  at=$(mark)
  click_on linearizationTab
  await '^ready saveButtonPressed ' "$at" >/dev/null
}
