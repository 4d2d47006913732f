#!/usr/bin/env bash
# Roads a new user takes through the main window, in the real window on a
# private Xvfb display with real X input, with real and hostile files:
#   - after "P-series Pro 10-channel printer" then "Other 8-channel printer"
#     the ink-set pop-up reads PSeries K3, and the sliders and Lab read-outs
#     are those of PSeries K3 chosen by hand;
#   - Open Image... on a named pipe, a text file named .tif, an empty file,
#     noise and a truncated TIFF: an alert that the image could not be read,
#     each time, and the picture shown before stays;
#   - Alt+F on the linearization screen opens the File menu, also with a
#     text the field refuses typed: the menu takes it, the field shows the
#     value in force, and the refusal's alert comes once the menu has closed;
#   - a paste into the notes with an empty clipboard (Ctrl+V, Shift+Insert,
#     a middle click) does nothing; copied text still pastes;
#   - the custom curve editor with only a .quad loaded is handed no curves;
#     with a wedge too it shows them on a readable axis;
#   - the wheel over the editor's Gamma, Boost and Edit Channel, none of them
#     clicked, changes nothing the editor shows, and the export after Finish
#     Editing is the same file;
#   - the custom curve editor on a measured wedge and its .quad with a light
#     ink whose linearized LK jumps at input 1: LK's point at input 72 dragged
#     up 20 px moves and keeps the points in order; Accept, Finish Editing and
#     the export change LK only between the point's neighbours, through the
#     point as the editor showed it; the same drag then the window made
#     larger, snapped to half the screen and shrunk exports the same file;
#   - Save clicked twice with .acv chosen opens one panel, and Escape closes it;
#   - a save name typed with a double quote is refused, the dialog stays, and
#     a plain name then saves in the folder typed;
#   - Manual Target Curve with Standard Compression, opened again and closed
#     with OK, writes the same file; a press on the curve near its middle and
#     30 typed as the output move the middle point, not the white end;
#   - in the manual target, a click with a pixel of motion moves no point,
#     Tab walks the points and moves on, Escape closes the dialog and the
#     file stays the same; a moving average typed then Tab is in force;
#   - Alt+T and Alt+D opening their window under the pointer with Alt still
#     down turn neither OK nor Finish Editing: released, the click on OK
#     keeps the 75 -> 85 target (the file the same byte for byte) and
#     Finish Editing hands back the gamma typed meanwhile; Option pressed
#     over Accept turns it, and not Finish Editing appearing in its place;
#   - the Window menu shows each of its windows, one each; Manual Target
#     Curve pressed twice shows one dialog; Ctrl+Q there ends the application,
#     also with an input the dialog refuses typed.
# Screenshots go to the working directory's xvfb-roads folder.
# Usage: test_user_roads.sh <driver executable> <testdata dir>
set -euo pipefail
driver=$1
testdata=$2
wedge=$testdata/measurements/argyll-grey21-coated-konly.ti3
kquad=$testdata/quad/k-only-8ink-lowercase-labels.quad
mkquad=$testdata/quad/mk-only-10ink.quad
for file in "$wedge" "$kquad" "$mkquad"; do
  [[ -f "$file" ]] || { echo "skipped: the shared test file $file is missing"; exit 77; }
done

work=$(pwd)/xvfb-roads
rm -rf "$work"
mkdir -p "$work/out"
# A save that went astray would land in the working directory: this one.
cd "$work"
source "$(dirname "$0")/main_window_session.sh"
# The window is quit at the end, its exit status read: not for the libraries' leaks.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")/../../scripts" && pwd)/lsan.supp:print_suppressions=0}
start_main_window
shot start

alive() { kill -0 "$driver_pid" 2>/dev/null || fail "the window has ended"; }
focus_window() { # title: without a window manager a click moves no keyboard
  # A window going as the search walks the windows (a dialog just closed)
  # fails it with BadWindow: it is searched again.
  wait_for "$deadline_seconds" xdotool search --onlyvisible --name "^$1\$" windowfocus ||
    fail "no '$1' window took the keys"
  wait_for "$deadline_seconds" has_keys "$1" || fail "'$1' did not get the keys"
}
close_alert() { key_then Return '^alert closed'; }
state_of() { grep '^state ' "$out" | tail -n 1 | tr ' ' '\n' | sed -n "s/^$1=//p"; }

# --- the ink set after two printer models ----------------------------------
choose printerModelSelectionMenu 3 # P-series Pro 10-channel printer
[[ $(state_of inkset) == PSeries_Pro10 ]] || fail "the Pro 10 printer did not bring its ink set"
choose printerModelSelectionMenu 1 # Other 8-channel printer
[[ $(state_of printer) == 4 && $(state_of inkset) == PSeries_K3 ]] ||
  fail "the other 8-channel printer shows $(state_of inkset) (printer $(state_of printer))"
after_printers="tone=$(state_of tone) lab=$(state_of lab)"
choose inkSetPopupSelectionMenu -1 # UCK3
choose inkSetPopupSelectionMenu 1  # PSeries K3 by hand
[[ $(state_of inkset) == PSeries_K3 ]] || fail "PSeries K3 not taken by hand"
by_hand="tone=$(state_of tone) lab=$(state_of lab)"
[[ "$after_printers" == "$by_hand" ]] ||
  fail "the ink set shown is not the one used: after the printers $after_printers, PSeries K3 by hand $by_hand"
echo "ok: after the printers the sliders and read-outs are PSeries K3's ($by_hand)"
shot ink-set

# --- Open Image... on files that are no picture -----------------------------
convert -size 300x200 gradient:black-white -colorspace Gray -depth 8 "$work/picture.tif"
at=$(mark)
through_dialog loadImageButton 'Open an image file' "$work/picture.tif"
shown=$(await '^preview [0-9]+ 300 200 ' "$at")
mkfifo "$work/pipe.tif"
printf 'This is a text file, not a picture.\n' >"$work/text.tif"
: >"$work/empty.tif"
head -c 65536 /dev/urandom >"$work/noise.tif"
convert -size 600x400 gradient:black-white -colorspace Gray -depth 8 -compress none "$work/whole.tif"
head -c 200000 "$work/whole.tif" >"$work/truncated.tif"
for bad in pipe text empty noise truncated; do
  at=$(mark)
  through_dialog loadImageButton 'Open an image file' "$work/$bad.tif"
  await '^alert The image could not be read' "$at" >/dev/null
  shot "image-$bad-alert"
  close_alert
  alive
  [[ $(grep '^preview ' "$out" | tail -n 1) == "$shown" ]] || fail "the $bad file changed the preview"
  echo "ok: the $bad file is refused with an alert, the preview kept"
done
shot image-kept

# --- Alt+F on the linearization screen --------------------------------------
show_linearization
click_at 900 32 # the empty part of the tab bar: the window has the keys
wait_for "$deadline_seconds" has_keys Tintsmith || fail "a click on the window did not give it the keys"
key_then alt+f '^menu File'
shot alt-f-menu
key_then Escape '^menu closed'
echo "ok: Alt+F opens the File menu"
# With a text the field refuses typed and not yet taken: the menu opens and
# takes it, as Tab would, and the field shows the value in force at once; the
# refusal's alert comes once the menu has closed, in front and with the keys,
# and the application lives on (an alert run inside the menu bar's shortcut
# once brought it down).
# (Emptied by keys, not selected: a selection would fill the primary
# selection, which the paste road below needs empty.)
click_into movingAverageSmoothingWindowSizeLabel
empty_field movingAverageSmoothingWindowSizeLabel
type_into movingAverageSmoothingWindowSizeLabel nan
at=$(mark)
key_then alt+f '^menu File'
shot refused-text-alt-f-menu
! tail -n +"$((at + 1))" "$out" | grep -q '^alert ' || fail "an alert came up over the open menu"
key_then Escape '^alert Smoothing Not Changed'
shot refused-text-alert-after-menu
close_alert
alive
focus_window Tintsmith
click_into movingAverageSmoothingWindowSizeLabel
wait_for "$deadline_seconds" holds movingAverageSmoothingWindowSizeLabel 33 ||
  fail "the field shows $(last_report "value movingAverageSmoothingWindowSizeLabel"), not the window in force"
echo "ok: Alt+F with a refused text typed opens the File menu and takes the text; its alert comes once the menu has closed"

# --- paste into the notes with an empty clipboard ---------------------------
# Each paste does nothing; the text typed after them shows that none did.
click_into quadNotesOutlet
xdotool key ctrl+v
xdotool key shift+Insert
xdotool click 2
at=$(mark)
xdotool type --delay 30 "abc"
await '^lnotes abc$' "$at" >/dev/null
alive
echo "ok: Ctrl+V, Shift+Insert and a middle click with an empty clipboard paste nothing"
key_then ctrl+a '^caret quadNotesOutlet 3 0$'
key_then ctrl+c '^clipboard abc$'
key_then ctrl+End '^caret quadNotesOutlet 3 3$'
key_then ctrl+v '^lnotes abcabc$'
echo "ok: copied text still pastes"

# --- the custom curve editor with only a .quad ------------------------------
through_dialog loadQuadFilePressed 'Choose a quad file' "$mkquad"
await '^linearization quad=mk-only-10ink.quad channels=10 ' >/dev/null
at=$(mark)
click_on CustomCurveEditor
line=$(await '^editor shown=graph' "$at")
shot editor-quad-only
[[ $line == *" channels= "* ]] || fail "before a correction the editor was handed the file's channels: $line"
at=$(mark)
click_on finishEditingButton
await '^editor closed' "$at" >/dev/null
echo "ok: with only a .quad the editor is handed no curves"

# --- the custom curve editor on a wedge and its .quad -----------------------
through_dialog loadMeasurmentData 'Choose a measurement file' "$wedge"
# The K-only .quad with a light ink that starts at once in its LK channel.
awk 'BEGIN { pi = atan2(0, -1) } /^#/ { lk = /^# LK curve/ } lk && /^[0-9]/ { $0 = n ? int(18000 * sin(pi * n / 255) ^ 0.25 + 0.5) : 0; n++ } 1' \
  "$kquad" >"$work/out/light-ink.quad"
through_dialog loadQuadFilePressed 'Choose a quad file' "$work/out/light-ink.quad"
await '^linearization quad=light-ink.quad channels=8 measured=argyll-grey21-coated-konly.ti3 linearized=8' >/dev/null
save_export() { # path: Save with the export pop-up at Linearized .quad
  through_dialog saveButtonPressed 'Save' "$1"
  wait_for "$deadline_seconds" test -s "$1" || fail "no $(basename "$1") was written"
}
save_export "$work/out/before.quad"

# --- the wheel over the editor's controls, none of them clicked -------------
# The editor opens with the keyboard on a control of its own choosing; six
# notches each way (down, up, left, right) over Gamma, Boost and Edit
# Channel change nothing it shows, and Finish Editing hands back the curves
# it was given: the export is the same file.
at=$(mark)
click_on CustomCurveEditor
opened=$(await '^editor shown=graph' "$at")
shown_by_editor() { grep -o 'shown=[a-z]* gamma=[^ ]* boost=[^ ]* channel=[0-9]*' <<<"$1"; }
before_wheel=$(shown_by_editor "$opened")
opening_focus=$(grep -o 'focus=[^ ]*' <<<"$opened")
for control in gammaSlider boostSlider curveNameList; do
  xdotool mousemove $(centre "$control")
  for button in 5 4 6 7; do notches "$button" 6; done
done
# A click on Gamma's knob gives it the keyboard (unless a notch switched the
# editor to a channel, which hides Gamma).
click_at $(grep '^handle gammaSlider ' "$out" | tail -n 1 | cut -d' ' -f3,4)
await '^editor (.* focus=gammaSlider |shown=channel )' "$at" >/dev/null
shot editor-wheel-over-unclicked-controls
while read -r line; do
  [[ $(shown_by_editor "$line") == "$before_wheel" ]] ||
    fail "the wheel over a control not clicked changed the editor from $before_wheel: $line"
done < <(tail -n +"$((at + 1))" "$out" | grep '^editor shown=')
at=$(mark)
click_on finishEditingButton
await '^editor closed' "$at" >/dev/null
save_export "$work/out/after-wheel.quad"
cmp "$work/out/before.quad" "$work/out/after-wheel.quad" || fail "the wheel over the editor changed the exported curves"
echo "ok: 6 notches each way over Gamma, Boost and Edit Channel, none clicked, leave $before_wheel ($opening_focus at opening) and the export byte-identical"
k_curve() { awk '/^# K/ { k = 1; next } /^#/ { k = 0 } k' "$1"; }
lk_curve() { awk '/^# LK/ { k = 1; next } /^#/ { k = 0 } k' "$1"; }
(($(lk_curve "$work/out/before.quad" | sed -n 2p) > 5000)) || fail "the linearized LK does not jump at input 1"
at=$(mark)
click_on CustomCurveEditor
line=$(await '^editor shown=graph' "$at")
[[ $line == *" axis=0,10,20,30,40,50,60,70,80,90,100 "* ]] || fail "the editor's axis is not readable: $line"
# Opens the LK channel and drags its point at input 72 up 20 px.
drag_lk_point() {
  at=$(mark)
  click_on curveNameList
  await '^open curveNameList' "$at" >/dev/null
  pick_in_list curveNameList 6 # K, C, M, Y, LC, LM, LK
  await '^editor shown=channel' "$at" >/dev/null
  # The editor's place once it shows the channel. Its points stand at every
  # twelfth input; a point moves only by a drag that starts on it, so the
  # press is on the one at input 72.
  read -r _ _ ex ey ew eh < <(grep '^ready quadEditor ' "$out" | tail -n 1)
  k_point=$(lk_curve "$work/out/before.quad" | sed -n 73p)
  px=$(awk -v x="$ex" -v w="$ew" 'BEGIN { printf "%d", x + w * 72 / 255 + 0.5 }')
  py=$(awk -v y="$ey" -v h="$eh" -v k="$k_point" 'BEGIN { printf "%d", y + h - h * k / 65535 + 0.5 }')
  at=$(mark)
  xdotool mousemove "$px" "$py" mousedown 1
  await '^input press ' "$at" >/dev/null
  for step in $(seq 10); do xdotool mousemove "$px" $((py - 2 * step)); done
  xdotool mouseup 1
  # The point ends where the pointer was released: 20 px above the press.
  released=$(awk -v y="$ey" -v h="$eh" -v p=$((py - 20)) 'BEGIN { printf "%d", (y + h - p) / h * 65535 }')
  wait_for "$deadline_seconds" at_release || fail "the dragged point did not follow the pointer: $(last_editor)"
  line=$(last_editor)
  [[ $line == *" ordered=1 "* ]] || fail "the drag put the points out of order: $line"
  points_before=$(grep '^editor shown=channel' "$out" | head -n 1 | sed 's/.* points=\([0-9]*\) .*/\1/')
  [[ $line == *" points=$points_before "* ]] || fail "the drag changed the number of points: $line"
  active=${line##*active=}
  active_input=${active%,*}
  active_value=${active#*,}
}
last_editor() { tail -n +"$((at + 1))" "$out" | grep '^editor shown=' | tail -n 1; }
at_release() { awk -v v="$(last_editor | sed 's/.*,//')" -v r="$released" 'BEGIN { d = v - r; exit !(d < 200 && d > -200) }'; }
# Accept, Finish Editing, and the export saved at the path.
accept_and_save() {
  at=$(mark)
  click_on acceptEditButton
  await '^editor shown=graph' "$at" >/dev/null
  shot "editor-accepted-$(basename "$1" .quad)"
  at=$(mark)
  click_on finishEditingButton
  await '^editor closed' "$at" >/dev/null
  save_export "$1"
}
drag_lk_point
shot editor-dragged
echo "ok: the drag moved one point to input $active_input, value $active_value, the points in order"
accept_and_save "$work/out/after.quad"
paste <(lk_curve "$work/out/before.quad") <(lk_curve "$work/out/after.quad") |
  awk -v x="$active_input" -v y="$active_value" '
    { before[NR - 1] = $1; after[NR - 1] = $2 }
    END {
      if (NR != 256) { print "the LK curve has " NR " values"; exit 1 }
      for (i = 0; i < 256; i++) {
        d = after[i] - before[i]; if (d < 0) d = -d
        far = i <= x - 12 || i >= x + 12
        if (far && d) { print "input " i " outside the neighbours went from " before[i] " to " after[i]; exit 1 }
        if (!far && d > most) most = d
      }
      if (most < 1000) { print "the drag changed the curve by " most " at most"; exit 1 }
      d = after[x] - y; if (d < 0) d = -d
      if (d > 656) { print "the file has " after[x] " at input " x ", the editor showed " y; exit 1 }
      print "ok: the written LK curve differs only between the neighbours of input " x " (by up to " most "), through the point shown"
    }' || fail "the edited LK curve is not what the editor showed"

# The same drag from the file as loaded, then the window made larger (as a
# maximize), snapped to half the screen and shrunk before Accept: the
# channel is edited in its own units, and the export is the same file.
through_dialog loadQuadFilePressed 'Choose a quad file' "$work/out/light-ink.quad"
save_export "$work/out/reloaded.quad"
cmp "$work/out/before.quad" "$work/out/reloaded.quad" || fail "the .quad loaded again is not the one first loaded"
at=$(mark)
click_on CustomCurveEditor
await '^editor shown=graph' "$at" >/dev/null
drag_lk_point
editor_window=$(xdotool search --onlyvisible --name '^Custom Curve Editor$' 2>/dev/null | head -n 1 || true)
[[ -n $editor_window ]] || fail "no Custom Curve Editor window to resize"
editor_size() { grep '^ready quadEditor ' "$out" | tail -n 1 | cut -d' ' -f5,6; }
size_changed_from() { [[ $(editor_size) != "$1" ]]; }
sizes=()
for place in "0 60 1220 900" "0 0 640 1024" "0 60 620 600"; do
  read -r wx wy ww wh <<<"$place"
  was=$(editor_size)
  xdotool windowmove "$editor_window" "$wx" "$wy" windowsize "$editor_window" "$ww" "$wh"
  wait_for "$deadline_seconds" size_changed_from "$was" || fail "the editor did not follow the window to ${ww}x$wh"
  sizes+=("$(editor_size | tr ' ' x)")
done
shot editor-dragged-resized
accept_and_save "$work/out/after-resized.quad"
cmp "$work/out/after.quad" "$work/out/after-resized.quad" ||
  fail "the window resized after the edit (editor ${sizes[*]}) changed the exported curves"
echo "ok: the same drag then the editor at ${sizes[*]} exports the same file"

# --- Save clicked twice with .acv chosen ------------------------------------
# The second click arrives while the window is busy with the first: one
# panel, which keeps the keys (one that lost them stays up after Escape).
export_kind() { # 1 or -1: the next or the previous kind of the export pop-up
  local at
  at=$(mark)
  click_on exportFileOptionsPopupButton
  await '^open exportFileOptionsPopupButton' "$at" >/dev/null
  pick_in_list exportFileOptionsPopupButton "$1"
}
save_panels() { xdotool search --onlyvisible --name '^Save As$' | wc -l; }
no_save_panel() { (($(save_panels) == 0)); }
export_kind 1
at=$(mark)
xdotool mousemove $(centre saveButtonPressed) click 1 click 1
await '^dialog Save' "$at" >/dev/null
(($(save_panels) == 1)) || fail "two clicks on Save opened $(save_panels) panels"
shot acv-save-clicked-twice
xdotool key Escape
wait_for "$deadline_seconds" no_save_panel || fail "Escape did not reach the panel: it had lost the keys"
await '^dialog closed' "$at" >/dev/null
[[ -z $(find "$work" -name '*.acv') ]] || fail "the cancelled panel wrote an .acv"
echo "ok: Save clicked twice opens one panel, which keeps the keyboard; cancelled, it writes no .acv"
export_kind -1

# --- a save name with a double quote ----------------------------------------
mkdir -p "$work/out/sub"
at=$(mark)
click_on saveButtonPressed
await '^dialog Save' "$at" >/dev/null
type_into fileNameEdit "$work/out/sub/say \"hi\" there.quad"
key_then Return '^alert The name .* cannot be used'
shot quoted-name-refused
close_alert
# Without a window manager nothing gives the dialog the keyboard back.
at=$(mark)
wait_for "$deadline_seconds" xdotool search --onlyvisible --name '^Save As$' windowfocus || fail "no save panel to focus"
await '^dialog Save' "$at" >/dev/null
select_all fileNameEdit
type_into fileNameEdit "$work/out/sub/plain.quad"
key_then Return '^dialog closed'
wait_for "$deadline_seconds" test -s "$work/out/sub/plain.quad" || fail "the plain name was not saved"
astray=$(find "$work" -name '*.quad' ! -path "$work/out/*.quad" ! -path "$work/out/sub/plain.quad")
[[ -z "$astray" ]] || fail "a save went astray: $astray"
echo "ok: the quoted name is refused, the plain one saved where typed"

# --- the manual target, opened again ----------------------------------------
# It opens on the target in force and changes it only when edited; a press
# on the curve between its points takes the nearest inner point, never the
# white end.
open_target() {
  local at
  at=$(mark)
  click_on ShowManualCurve
  await '^ready curveEditor ' "$at" >/dev/null
  await '^manual fields' "$at" >/dev/null
}
close_target() {
  local at
  at=$(mark)
  click_on okButton
  await '^manual closed' "$at" >/dev/null
}
target_at() { # input, output (percent) -> where on screen
  local x y w h
  read -r _ _ x y w h < <(grep '^ready curveEditor ' "$out" | tail -n 1)
  echo "$((x + w * $1 / 100)) $((y + h - h * $2 / 100))"
}
# point_then_type INPUT OUTPUT SHOWN FIELD TEXT: a click on the target at
# (INPUT, OUTPUT) percent, once the fields show the point picked (its input
# SHOWN, an ERE), TEXT typed over FIELD, not yet taken.
point_then_type() {
  local at
  at=$(mark)
  click_at $(target_at "$1" "$2")
  await "^manual fields=$3\\|" "$at" >/dev/null
  click_into "$4"
  select_all "$4"
  type_into "$4" "$5"
}
open_target
click_on useStandardCompressionButton
close_target
save_export "$work/out/compressed.quad"
open_target
close_target
save_export "$work/out/reopened.quad"
cmp -s "$work/out/compressed.quad" "$work/out/reopened.quad" || fail "opening the target and pressing OK changed it"
open_target
point_then_type 42 40 '50\.00' outputValueLabel 30
at=$(mark)
xdotool key Return
line=$(await '^manual fields=50.00\|30.00 points=0.00,0.00;' "$at")
shot manual-target-pressed
close_target
save_export "$work/out/pressed.quad"
k_curve "$work/out/pressed.quad" | awk '
  NR == 2 { first = $1 } NR == 256 { last = $1 }
  END { if (first > last / 20) { print "K at level 1 is " first " of " last; exit 1 } }' ||
  fail "a press between the points moved the white end"
echo "ok: the target reopens as it is and a press on the curve takes the middle point (${line#manual })"

# --- the manual target and the smoothing as a sloppy hand works them --------
# A click with a pixel of motion beside the points moves none; Tab walks the
# points and then moves on to the fields; Escape closes the dialog and the
# file stays byte for byte; a smoothing value typed and left with Tab is in
# force.
open_target
focus_window 'Manual Target Curve'
points=$(grep '^manual fields' "$out" | tail -n 1 | sed 's/.*points=//')
read -r px py < <(target_at 20 60)
at=$(mark)
xdotool mousemove "$px" "$py" mousedown 1
xdotool mousemove "$((px + 1))" "$py"
xdotool mouseup 1
line=$(await '^manual fields=12.00\|10.00 ' "$at")
[[ ${line#*points=} == "$points" ]] || fail "a click with a pixel of motion moved a point: ${line#*points=}, was $points"
for point in '50\.00\|30\.00' '80\.00\|80\.00' '100\.00\|100\.00'; do key_then Tab "^manual fields=$point "; done
key_then Tab '^focus inputValueLabel$'
at=$(mark)
xdotool key Escape
await '^manual closed' "$at" >/dev/null
save_export "$work/out/sloppy.quad"
cmp -s "$work/out/pressed.quad" "$work/out/sloppy.quad" || fail "the click, the Tabs and Escape changed the target"
focus_window Tintsmith
click_into movingAverageSmoothingWindowSizeLabel
select_all movingAverageSmoothingWindowSizeLabel
type_into movingAverageSmoothingWindowSizeLabel 20
key_then Tab '^smoothing window=12 '
echo "ok: a click with a pixel of motion moves no point, Tab moves on past the last point, Escape changes nothing, and 20 typed then Tab is the moving average in force"

# --- Option over OK and over Edit Curves' buttons ----------------------------
# The Alt of Alt+T and Alt+D, whose window opens under the pointer with it
# still down, turns nothing: once it is up the click on OK keeps the target
# in force (75 -> 85), the file saved after it the one saved before, and
# Finish Editing hands back the gamma typed meanwhile. Option pressed over
# Accept turns it into Cancel, and Finish Editing, appearing in its place
# with Option still down, does not read Cancel. (Each button's every road
# of Option is in the widget tests.) Titles are read once the window has
# received the key ("alt" lines follow the titles it brought).
button_title() { grep "^button $1 " "$out" | tail -n 1 | sed 's/.* title=\(.*\) under=.*/\1/'; }
press_alt() { # keys to send with Alt held ("" for none)
  local at
  at=$(mark)
  xdotool keydown alt ${1:+key $1}
  await '^alt down' "$at" >/dev/null
}
release_alt() {
  local at
  at=$(mark)
  xdotool keyup alt
  await '^alt up' "$at" >/dev/null
}
expect_title() { # button, title, when
  [[ $(button_title "$1") == "$2" ]] || fail "$3: $1 reads '$(button_title "$1")', not '$2'"
}
straight='0\.00,0\.00;25\.00,25\.00;50\.00,50\.00;75\.00,75\.00;100\.00,100\.00'
# The wedge loaded again puts the straight target back; its 75 point to 85.
through_dialog loadMeasurmentData 'Choose a measurement file' "$wedge"
at=$(mark)
open_target
await "^manual fields=\\| points=$straight\$" "$at" >/dev/null
read -r okx oky < <(centre okButton)
point_then_type 75 75 '75\.00' outputValueLabel 85
at=$(mark)
xdotool key Return
await "^manual fields=75\\.00\\|85\\.00 points=0\\.00,0\\.00;25\\.00,25\\.00;50\\.00,50\\.00;75\\.00,85\\.00;100\\.00,100\\.00\$" "$at" >/dev/null
close_target
save_export "$work/out/target-85.quad"

focus_window Tintsmith
xdotool mousemove "$okx" "$oky" # where OK appears
at=$(mark)
press_alt t
await '^button okButton title=.* under=1' "$at" >/dev/null
release_alt
expect_title okButton OK "Alt+T opening the dialog under the pointer, Alt released"
shot alt-t-released-over-ok
at=$(mark)
xdotool click 1
await '^manual closed' "$at" >/dev/null
save_export "$work/out/target-85-after-alt-t.quad"
cmp -s "$work/out/target-85.quad" "$work/out/target-85-after-alt-t.quad" ||
  fail "the file saved after Alt+T and the click on OK lost the target"

# Accept on a channel, then Finish Editing appearing in its place with
# Option still down.
at=$(mark)
click_on CustomCurveEditor
await '^editor shown=graph' "$at" >/dev/null
read -r fx fy < <(centre finishEditingButton)
click_on curveNameList
await '^open curveNameList' "$at" >/dev/null
key_then Return '^editor shown=channel'
xdotool mousemove "$fx" "$fy"
await '^button acceptEditButton title=Accept under=1' "$at" >/dev/null
press_alt
expect_title acceptEditButton Cancel "Option pressed over Accept"
shot option-pressed-over-accept
at=$(mark)
xdotool click 1
await '^editor shown=graph' "$at" >/dev/null
await '^button finishEditingButton title=.* under=1' "$at" >/dev/null
expect_title finishEditingButton 'Finish Editing' "Finish Editing in Accept's place, Option still down"
release_alt
at=$(mark)
xdotool click 1
await '^editor closed' "$at" >/dev/null
save_export "$work/out/before-alt-d.quad"

focus_window Tintsmith
xdotool mousemove "$fx" "$fy" # where Finish Editing appears
at=$(mark)
press_alt d
await '^button finishEditingButton title=.* under=1' "$at" >/dev/null
release_alt
expect_title finishEditingButton 'Finish Editing' "Alt+D opening Edit Curves under the pointer, Alt released"
shot alt-d-released-over-finish
key_then Tab '^editor .* focus=gammaSlider '
for gamma in 99 98 97 96 95; do key_then Right "^editor shown=graph gamma=0\\.$gamma "; done
at=$(mark)
xdotool click 1
await '^editor closed' "$at" >/dev/null
save_export "$work/out/gamma-after-alt-d.quad"
! cmp -s "$work/out/before-alt-d.quad" "$work/out/gamma-after-alt-d.quad" ||
  fail "the gamma typed after Alt+D was not handed back by the click on Finish Editing"
echo "ok: the Alt of Alt+T and Alt+D turns nothing: the clicks keep the target and hand back the gamma; Option pressed over Accept turns it, and not Finish Editing in its place"

alive
# --- the Window menu, Manual Target Curve twice, Ctrl+Q in a dialog --------
# Searched again while a window going makes the search fail (BadWindow).
one_shown() { (($(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l) == 1)); }
one_window() { wait_for "$deadline_seconds" one_shown "$1" || fail "not one '$1' window"; }
for item in "2 Linearization Ink Ramps" "2 Linearization Ink Ramps"; do
  read -r down title <<<"$item"
  focus_window Tintsmith
  at=$(mark)
  xdotool key alt+w
  await '^menu Window' "$at" >/dev/null
  await '^item ' "$at" >/dev/null
  [[ $down == 2 ]] && shot window-menu
  for _ in $(seq "$down"); do key_then Down '^item '; done
  xdotool key Return
  wait_for "$deadline_seconds" has_keys "$title" || fail "Window > $title showed no window"
  one_window "$title"
  drawn
  import -window "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)" "$work/window-${title// /-}.png"
done
echo "ok: the Window menu shows each of its windows, one each"
for press in 1 2; do
  focus_window Tintsmith
  click_on ShowManualCurve
  wait_for "$deadline_seconds" has_keys 'Manual Target Curve' || fail "press $press did not bring the dialog forward"
done
one_window 'Manual Target Curve'
shot manual-target-twice
echo "ok: Manual Target Curve pressed twice shows one dialog, brought to the front"
# A point chosen and an input it refuses typed, not taken: Ctrl+Q quits all
# the same (its alert once held the process with no window left).
point_then_type 50 48 '50\.00' inputValueLabel 12.5
at=$(mark)
xdotool key ctrl+q
# The quit closes every window and ends the application; the refusal is not
# said on an empty screen.
ended() { ! kill -0 "$driver_pid" 2>/dev/null; }
wait_for "$deadline_seconds" ended || fail "Ctrl+Q in the Manual Target Curve dialog did not end the application"
wait "$driver_pid" || fail "the application ended with status $? after Ctrl+Q"
! tail -n +"$((at + 1))" "$out" | grep -q '^alert Point Not Moved' || fail "the refusal's alert came up as the application quit"
echo "ok: Ctrl+Q in the Manual Target Curve dialog ends the application"
echo "user roads under X: all checks passed"
