#!/usr/bin/env bash
# The day view 時刻別の料金 in the real program: Shift+F10 in FileSize opens
# the field's menu, its item (access key D) the view beside the main window,
# with both lines and the three bands drawn; the arrow and page keys move
# the cursor and its readout; Ctrl+C puts the hourly table on the clipboard
# (read with xclip); a new size entered in the main window redraws the view.
# Pictures in $ARTIFACTS (day_view_*.png).
source "$(dirname "$0")/lib/e2e.sh"
command -v xclip >/dev/null || fail "no xclip (Debian package xclip)"
make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
# 1000 KB typed for 14:30: the second worked example, whatever the clock says.
write_typed_time_ini "$ini" 1000
view_title="時刻別の料金"

start_program
main=$(wait_window "ゾプテラン")
focus_window "$main"
xdotool search --onlyvisible --name "^${view_title}\$" >/dev/null 2>&1 &&
  fail "a day view before it was asked for"

# FileSize has the focus at start: Shift+F10 there, then, once the menu
# shows, the item's access key.
before=$(program_windows)
xdotool key shift+F10
wait_new_window "$before" >/dev/null
xdotool key d
view=$(wait_window "$view_title")

# Both lines (low-speed blue, high-speed orange) and the three bands.
drawn() {
  screenshot "$view" "$1"
  (($(count_colour "$ARTIFACTS/$1.png" "#005abe") > 800)) &&
    (($(count_colour "$ARTIFACTS/$1.png" "#de6400") > 800)) &&
    (($(count_colour "$ARTIFACTS/$1.png" "#966ed2") > 100)) &&
    (($(count_colour "$ARTIFACTS/$1.png" "#3caa96") > 100)) &&
    (($(count_colour "$ARTIFACTS/$1.png" "#465a96") > 100))
}
retry 5 drawn day_view_open || fail "the day view does not show both lines and the bands"
wait_still "$view" day_view_open
drawn day_view_open || fail "the day view lost a line or a band while nothing happened"

# Beside the main window, not over it.
eval "$(xdotool getwindowgeometry --shell "$main")"
main_left=$X main_right=$((X + WIDTH))
eval "$(xdotool getwindowgeometry --shell "$view")"
((X >= main_right || X + WIDTH <= main_left)) ||
  fail "the day view ($X+$WIDTH) overlaps the main window ($main_left..$main_right)"

# The readout and the labels below the chart: the bottom rows of the picture.
# The chart: the rest above them.
LABELS_HEIGHT=90
part_hash() {  # picture part(labels|chart) -> md5 of its pixels
  local picture=$1 height
  height=$(identify -format %h "$picture")
  if [[ $2 == labels ]]; then
    picture_hash "$picture" "x${LABELS_HEIGHT}+0+$((height - LABELS_HEIGHT))"
  else
    picture_hash "$picture" "x$((height - LABELS_HEIGHT))+0+0"
  fi
}
changed() {  # picture part md5-before
  screenshot "$view" "$1"
  [[ "$(part_hash "$ARTIFACTS/$1.png" "$2")" != "$3" ]]
}
labels_before=$(part_hash "$ARTIFACTS/day_view_open.png" labels)
chart_before=$(part_hash "$ARTIFACTS/day_view_open.png" chart)

# The focus is on the chart: the arrow keys move the cursor and its readout.
focus_window "$view"
xdotool key Right Right Right
retry 5 changed day_view_right labels "$labels_before" || fail "the arrow keys left the readout"
labels_right=$(part_hash "$ARTIFACTS/day_view_right.png" labels)
xdotool key Left Left Left
retry 5 changed day_view_back labels "$labels_right" || fail "the Left key left the readout"
[[ $(part_hash "$ARTIFACTS/day_view_back.png" labels) == "$labels_before" ]] ||
  fail "three minutes on and back do not read as at the start"

# Down and Up an hour, Page Down and Page Up three: each moves the readout,
# and each pair brings it back.
for keys in "Down Up" "Next Prior"; do
  read -r on back <<<"$keys"
  xdotool key "$on"
  retry 5 changed "day_view_$on" labels "$labels_before" || fail "$on left the readout"
  labels_on=$(part_hash "$ARTIFACTS/day_view_$on.png" labels)
  xdotool key "$back"
  retry 5 changed "day_view_$back" labels "$labels_on" || fail "$back left the readout"
  [[ $(part_hash "$ARTIFACTS/day_view_$back.png" labels) == "$labels_before" ]] ||
    fail "$on and $back do not read as at the start"
done

# Ctrl+C: the hourly table of 1000 KB, a header and a row per hour, tab apart.
xdotool key ctrl+c
table_copied() {
  clipboard_holds $'開始時刻	低速回線 トータル料金(円)	高速回線 トータル料金(円)' &&
    clipboard_holds $'03:00	866	520' && clipboard_holds $'14:00	1100	655' &&
    [[ $(xclip -o -selection clipboard | wc -l) -eq 25 ]]
}
retry 5 table_copied || fail "Ctrl+C did not copy the hourly table: $(xclip -o -selection clipboard)"

# A new size with Enter in the main window: the view is drawn anew.
focus_window "$main"
xdotool type --delay 50 "3000"
xdotool key Return
retry 5 changed day_view_after_size chart "$chart_before" ||
  fail "a calculation of the main window did not redraw the day view"
drawn day_view_after_size || fail "the redrawn day view lacks a line or a band"

# Esc hides the view; the program ends as usual, its place stored nowhere.
focus_window "$view"
xdotool key Escape
retry 3 window_gone "$view_title" || fail "Esc left the view"
quit_program "$main"
# Keys the hand-written file lacked come after its own: the count is what tells.
[[ $(grep -c '=' "$ini") -eq 44 ]] || fail "$ini does not hold 44 keys"
[[ $(ini_value "$ini" RYOUKIN FileSize) == 3000 ]] || fail "FileSize $(ini_value "$ini" RYOUKIN FileSize)"
echo "day view: ok"
