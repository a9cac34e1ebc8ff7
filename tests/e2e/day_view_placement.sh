#!/usr/bin/env bash
# Where the day view opens at twice the scale (QT_SCALE_FACTOR=2): always
# inside the screen, and, when DAY_VIEW_ROOM=beside (a screen with room for
# it), beside the main window without covering it: to its right as it first
# opens, to its left when the main window stands at the screen's right edge,
# above it when it stands in the middle near the bottom.
# With DAY_VIEW_ROOM=none (a screen smaller than the view) it is made to fit
# the screen. Pictures of the whole screen in $ARTIFACTS
# (day_view_placement_*.png).
source "$(dirname "$0")/lib/e2e.sh"
export QT_SCALE_FACTOR=2
room=${DAY_VIEW_ROOM:?beside or none}
make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
eval "$(xdotool getdisplaygeometry --shell)"
screen_width=$WIDTH screen_height=$HEIGHT

geometry() {  # window id -> "left top right bottom", right and bottom exclusive
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $((X + WIDTH)) $((Y + HEIGHT))"
}

# Opens the view with Ctrl+T in the main window stored at `left` twips and
# checks where it went; VIEW_SIDE tells on which side of the main window it
# lies.
open_view() {  # left, top (twips), picture name
  printf '%s\r\n' "[RYOUKIN]" "Top=$2" "Left=$1" >"$ini"
  start_program
  local main view
  main=$(wait_window "ゾプテラン")
  focus_window "$main"
  xdotool key ctrl+t
  view=$(wait_window "時刻別の料金")
  wait_still "$view" "$3_view"
  import -window root "$ARTIFACTS/$3.png"
  read -r ml mt mr mb <<<"$(geometry "$main")"
  read -r vl vt vr vb <<<"$(geometry "$view")"
  echo "main $ml,$mt..$mr,$mb view $vl,$vt..$vr,$vb on ${screen_width}x$screen_height" >&2
  ((vl >= 0 && vt >= 0 && vr <= screen_width && vb <= screen_height)) ||
    fail "the day view ($vl,$vt..$vr,$vb) runs off the ${screen_width}x$screen_height screen"
  VIEW_SIDE=over
  if ((vl >= mr)); then
    VIEW_SIDE=right
  elif ((vr <= ml)); then
    VIEW_SIDE=left
  elif ((vt >= mb)); then
    VIEW_SIDE=below
  elif ((vb <= mt)); then
    VIEW_SIDE=above
  fi
  if [[ $room == none ]]; then
    # Wider or taller than the screen: as large as the screen along that side.
    ((vr - vl == screen_width || vb - vt == screen_height)) ||
      fail "the day view ($vl,$vt..$vr,$vb) was not made to fit the screen"
  fi
  quit_program "$main"
}

case $room in
  beside)
    open_view 1710 4635 day_view_placement_first
    [[ $VIEW_SIDE == right ]] || fail "as the main window first opens, the day view is $VIEW_SIDE it"
    # The main window's right edge near the screen's: the view goes left of it.
    open_view $((15 * (screen_width / 2 - 330))) 4635 day_view_placement_right_edge
    [[ $VIEW_SIDE == left ]] ||
      fail "beside a main window at the right edge, the day view is $VIEW_SIDE it"
    # Centred near the bottom: no room on either side nor below, room above.
    open_view $((15 * (screen_width / 4 - 154))) $((15 * (screen_height / 2 - 227))) \
      day_view_placement_bottom
    [[ $VIEW_SIDE == above ]] ||
      fail "beside a main window near the bottom, the day view is $VIEW_SIDE it"
    ;;
  none)
    open_view 1710 4635 day_view_placement_small
    ;;
  *) fail "DAY_VIEW_ROOM=$room" ;;
esac
echo "day view placement ($room): ok"
