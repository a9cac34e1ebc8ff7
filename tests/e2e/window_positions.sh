#!/usr/bin/env bash
# Under a window manager (or none), the stored edges of both windows are the
# top-left corner of their outer frames: five starts and exits without a move
# leave them as they are, and a window moved elsewhere (by the window
# manager's own drag, or by a move request) comes back to that place at the
# next start; so does one minimised when the session ends.
# Usage: window_positions.sh openbox|xfwm4|metacity|none
source "$(dirname "$0")/lib/e2e.sh"
wm=${1:?which window manager}
script_cleanup() { stop_window_manager; }
make_program_folder
start_window_manager "$wm"
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"

# Stored edges are twips, 15 to the pixel at 96 dots per inch.
expect_stored() {  # section, "x y" of the frame, what
  local left top
  read -r left top <<<"$2"
  [[ $(ini_value "$ini" "$1" Left) == $((left * 15)) && $(ini_value "$ini" "$1" Top) == $((top * 15)) ]] ||
    fail "$3: stored $1 Left=$(ini_value "$ini" "$1" Left) Top=$(ini_value "$ini" "$1" Top), frame at $2"
}

start_main() {  # where its frame must come up
  start_program
  main=$(wait_window "ゾプテラン")
  retry 5 frame_at "$main" "$1" || fail "main window's frame at $(frame_corner "$main"), not $1"
}

settings_come_up() {  # where its frame must come up
  open_settings "$main"
  retry 5 frame_at "$settei" "$1" || fail "settings window's frame at $(frame_corner "$settei"), not $1"
}

keep_settings() {  # 記憶, through Enter in its first field
  focus_window "$settei"
  xdotool key Return
  retry 5 window_gone "ゾプテラン の設定" || fail "記憶 did not put the settings window away"
}

# The design places: main window left 1710 top 4635, settings window left 60
# top 300 (twips).
main_at="114 309"
settei_at="4 20"
for cycle in 1 2 3 4 5; do
  start_main "$main_at"
  # The settings window made and shown in one run, read back while hidden in
  # the others.
  if ((cycle == 3)); then
    settings_come_up "$settei_at"
    keep_settings
  fi
  quit_program "$main"
  expect_stored RYOUKIN "$main_at" "run $cycle"
  expect_stored SETTEI "$settei_at" "run $cycle"
done

# Moved by a request to the window manager, as a program or a tool would.
start_main "$main_at"
xdotool windowmove --sync "$main" 400 250
retry 5 eval '[[ "$(frame_corner "$main")" != "$main_at" ]]' || fail "the main window did not move"
main_at=$(frame_corner "$main")
settings_come_up "$settei_at"
xdotool windowmove --sync "$settei" 500 600
retry 5 eval '[[ "$(frame_corner "$settei")" != "$settei_at" ]]' || fail "the settings window did not move"
settei_at=$(frame_corner "$settei")
keep_settings
quit_program "$main"
expect_stored RYOUKIN "$main_at" "after a move"
expect_stored SETTEI "$settei_at" "after a move"
start_main "$main_at"
settings_come_up "$settei_at"
keep_settings
quit_program "$main"
expect_stored RYOUKIN "$main_at" "the run after a move"

# Dragged by its title bar, as the user drags it: only a window manager
# draws one.
if [[ $wm != none ]]; then
  start_main "$main_at"
  read -r x y <<<"$main_at"
  eval "$(xdotool getwindowgeometry --shell "$main")"
  grab_x=$((x + WIDTH / 2))
  grab_y=$((y + 6))
  xdotool mousemove --sync "$grab_x" "$grab_y" mousedown 1
  for step in 1 2 3 4 5; do
    xdotool mousemove --sync $((grab_x + step * 30)) $((grab_y + step * 20))
  done
  xdotool mouseup 1
  wanted="$((x + 150)) $((y + 100))"
  retry 5 frame_at "$main" "$wanted" || fail "dragged to $(frame_corner "$main"), not $wanted"
  screenshot "$main" "window_positions_${wm}_dragged"
  quit_program "$main"
  expect_stored RYOUKIN "$wanted" "after a drag"
  start_main "$wanted"
  quit_program "$main"
  expect_stored RYOUKIN "$wanted" "the run after a drag"
fi
# A first calculation that fails brings the message window, which the main
# window owns, up before the main window: the main window's frame still goes
# to its stored place.
printf '[RYOUKIN]\r\nTop=3000\r\nLeft=1500\r\nFileSize=abc\r\n' >"$ini"
start_program
err=$(wait_window "ゾプテランのエラーメッセージ")
activate_window "$err"
xdotool key Return  # 了解
main=$(wait_window "ゾプテラン")
retry 5 frame_at "$main" "100 200" || fail "after a message, the main window's frame at $(frame_corner "$main")"
quit_program "$main"
expect_stored RYOUKIN "100 200" "after a message"

# Minimised when the session ends (SIGTERM, as a logout ends the program):
# the edges stored are those of the window's place on the screen, moved
# there before it was minimised, and the next start puts it there. Only a
# window manager minimises.
if [[ $wm != none ]]; then
  printf '[RYOUKIN]\r\nTop=3000\r\nLeft=1500\r\n' >"$ini"
  start_main "100 200"
  xdotool windowmove --sync "$main" 300 280
  retry 5 eval '[[ "$(frame_corner "$main")" != "100 200" ]]' || fail "the main window did not move"
  main_at=$(frame_corner "$main")
  xdotool windowminimize "$main"
  retry 5 state_is "$main" Iconic || fail "the main window was not minimised"
  kill -TERM "$PROGRAM_PID"
  wait_exit
  ((PROGRAM_STATUS == 0)) || fail "SIGTERM while minimised: exit status $PROGRAM_STATUS"
  expect_stored RYOUKIN "$main_at" "minimised at the session end"
  start_main "$main_at"
  quit_program "$main"
  expect_stored RYOUKIN "$main_at" "the run after a minimised session end"
fi
echo "window positions under $wm: ok"
