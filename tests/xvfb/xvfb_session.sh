# Sourced by the real-window tests: a private Xvfb display, screenshots of it,
# and waiting for what a program shows or prints. Nothing waits a fixed time
# for a program to have done something: a busy machine delivers input and
# draws late, so every wait is for the thing itself, with a deadline far
# beyond what an idle machine needs.
#
# After `start_xvfb WxH FOLDER`, DISPLAY and QT_QPA_PLATFORM are set for the
# programs the test starts; every process added to xvfb_pids ends with the
# script.

xvfb_pids=()
xvfb_cleanup() {
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${xvfb_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap xvfb_cleanup EXIT

# The seconds any wait gives a program before the test fails.
deadline_seconds=${XVFB_DEADLINE_SECONDS:-90}

# wait_for SECONDS COMMAND...: runs the command every 50 ms until it
# succeeds; fails once the seconds have passed.
wait_for() {
  local until=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < until)) || return 1
    sleep 0.05
  done
}

# start_xvfb WIDTHxHEIGHT FOLDER: Xvfb picks a free display itself and writes
# its number to descriptor 3, so that runs side by side never race for one.
# On a busy machine a server now and then reports a display it then does not
# serve; a fresh one is started in its place, twice at most.
start_xvfb() {
  local size=$1 folder=$2 attempt server display
  screen_size=$size
  for attempt in 1 2 3; do
    : >"$folder/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" >>"$folder/xvfb.log" 2>&1 &
    server=$!
    xvfb_pids+=("$server")
    if wait_for 30 test -s "$folder/display"; then
      display=":$(head -n 1 "$folder/display")"
      if DISPLAY=$display wait_for 30 xdotool getmouselocation; then
        export DISPLAY=$display
        export QT_QPA_PLATFORM=xcb
        return 0
      fi
      echo "retrying: Xvfb on $display took no connections (attempt $attempt)"
    else
      echo "retrying: Xvfb named no display (attempt $attempt)"
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  done
  cat "$folder/xvfb.log" >&2
  echo "FAIL: Xvfb did not start" >&2
  exit 1
}

# shot_into FOLDER NAME: the whole screen as FOLDER/NAME.png; prints the path.
shot_into() {
  ffmpeg -loglevel error -f x11grab -video_size "$screen_size" -i "$DISPLAY" -frames:v 1 -y "$1/$2.png"
  echo "screenshot: $1/$2.png"
}

# await_output FILE PATTERN [AFTER]: waits until FILE has a line matching the
# pattern (ERE) after line AFTER (default 0); prints the last such line.
# Answers 1 when the deadline passes.
await_output() {
  local file=$1 pattern=$2 after=${3:-0} line until=$((SECONDS + deadline_seconds))
  while true; do
    line=$(tail -n +"$((after + 1))" "$file" | grep -E "$pattern" | tail -n 1 || true)
    [[ -n "$line" ]] && { echo "$line"; return 0; }
    ((SECONDS < until)) || return 1
    sleep 0.05
  done
}

# --- the program's reports ---------------------------------------------------
# The program under test prints what its windows show (window_reports.h: the
# window and the widget with the keyboard, what the focused field holds,
# menus, pop-up lists, dialogs, alerts, the mouse input handled) to the file
# $out, set by the test. A step sends one key or click and waits for the line
# that says what it did before the next: never two keys at once where the
# second needs what the first did, never a pause for a time.

fail() { echo "FAIL: $*" >&2; echo "--- reports" >&2; tail -n 40 "$out" >&2; exit 1; }
mark() { wc -l <"$out"; }
# await PATTERN [AFTER]: the last line matching the pattern (ERE) after line
# AFTER (default 0) of the reports.
await() { await_output "$out" "$1" "${2:-0}" || fail "no line matching '$1'"; }
# The last report of a kind ("focus", "value NAME", ...), or nothing.
last_report() { grep "^$1 " "$out" | tail -n 1; }

# key_then KEY PATTERN: one key, then the report (ERE) of what it did.
key_then() {
  local at
  at=$(mark)
  xdotool key "$1"
  await_output "$out" "$2" "$at" >/dev/null || fail "after the key $1, no line matching '$2'"
}
# key_changes KEY KIND: one key, then a report of the kind ("value NAME")
# other than the last one before the key.
changed_from() { [[ $(last_report "$1") != "$2" ]]; }
key_changes() {
  local before
  before=$(last_report "$2")
  xdotool key "$1"
  wait_for "$deadline_seconds" changed_from "$2" "$before" || fail "after the key $1, '$before' stayed"
}
# with_reports FILE COMMAND...: the command with the reports of another
# program (another window the test compares with).
with_reports() {
  local out=$1
  shift
  "$@"
}
# click_at X Y: a click there, once the program has handled it.
click_at() {
  local at
  at=$(mark)
  xdotool mousemove "$1" "$2" click 1
  await_output "$out" '^input release ' "$at" >/dev/null || fail "the click at $1,$2 did not reach the program"
}

has_keys() { [[ $(last_report active) == "active $1" ]]; }
has_focus() { [[ $(last_report focus) == "focus $1" ]]; }
await_focus() { wait_for "$deadline_seconds" has_focus "$1" || fail "$1 did not get the keyboard ($(last_report focus))"; }
# text_of NAME: what the field NAME last reported holding.
text_of() {
  local line
  line=$(last_report "value $1")
  echo "${line#"value $1 "}"
}
holds() { [[ $(last_report "value $1") == "value $1 $2" ]]; }
all_selected() {
  local text
  text=$(text_of "$1")
  [[ $(last_report "caret $1") == "caret $1 ${#text} 0" ]]
}
# type_into NAME TEXT: types into the focused field NAME, its text empty or
# selected; returns once the field holds the text.
type_into() {
  await_focus "$1"
  xdotool type --delay 15 "$2"
  wait_for "$deadline_seconds" holds "$1" "$2" || fail "$1 holds '$(last_report "value $1")', not '$2' as typed"
}
# empty_field NAME: the focused field NAME emptied by keys (End, then
# BackSpace until it holds nothing), each key once the one before has acted.
at_end() {
  local text
  text=$(text_of "$1")
  [[ $(last_report "caret $1") == "caret $1 ${#text} ${#text}" ]]
}
empty_field() {
  local text
  await_focus "$1"
  xdotool key End
  wait_for "$deadline_seconds" at_end "$1" || fail "End did not take the cursor to the end of $1"
  text=$(text_of "$1")
  while [[ -n $text ]]; do
    text=${text%?}
    xdotool key BackSpace
    wait_for "$deadline_seconds" holds "$1" "$text" || fail "BackSpace left $1 holding '$(last_report "value $1")'"
  done
}
# select_all NAME: Ctrl+A in the focused field NAME; returns once all its text is selected.
select_all() {
  await_focus "$1"
  xdotool key ctrl+a
  wait_for "$deadline_seconds" all_selected "$1" || fail "Ctrl+A did not select all of $1 ($(last_report "caret $1"))"
}

# notches BUTTON COUNT: COUNT notches of the wheel where the pointer is (4 up,
# 5 down, 6 left, 7 right), each once the program has handled the one before.
notches() {
  local at
  for _ in $(seq "$2"); do
    at=$(mark)
    xdotool click "$1"
    await_output "$out" '^input wheel ' "$at" >/dev/null || fail "a notch of the wheel ($1) did not reach the program"
  done
}

# drawn: every window of the program drawn and on the screen.
drawn() {
  local at
  at=$(mark)
  : >"$out.draw"
  await_output "$out" '^drawn ' "$at" >/dev/null || fail "the program did not draw its windows"
}
# shot NAME: the whole screen, once the program has drawn, as $work/NAME.png.
shot() {
  drawn
  shot_into "$work" "$1"
}
