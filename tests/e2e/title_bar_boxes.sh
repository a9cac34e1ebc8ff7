#!/usr/bin/env bash
# Under a window manager, at scale 1 and 2: each window asks for the title
# bar its design gives (the main window a system menu, a minimise and a close
# box; the message, settings and about windows nothing to press), the window
# manager offers no maximising or resizing for any of them, and a close
# request (WM_DELETE_WINDOW, as Alt+F4 sends it) or a minimise request
# leaves the three modal windows up with nothing stored, while a close
# request ends the program from the main window. Pictures of each window
# with its frame land in $ARTIFACTS.
# Usage: title_bar_boxes.sh openbox|xfwm4|metacity
source "$(dirname "$0")/lib/e2e.sh"
wm=${1:?which window manager}
python=/usr/bin/python3
"$python" -c 'import Xlib' 2>/dev/null || fail "no python3-xlib (Debian package python3-xlib)"
script_cleanup() { stop_window_manager; }
make_program_folder
start_window_manager "$wm"
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"

# The Motif hints: which of functions and decorations count, the functions
# (move 4, minimise 8, close 32), the decorations (border 2, title 8, menu 16,
# minimise 32).
main_hints="0x3, 0x2c, 0x3a, 0x0, 0x0"
bare_hints="0x3, 0x4, 0xa, 0x0, 0x0"

expect_title_bar() {  # window id, hints, what
  local got actions
  got=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.* = //p')
  [[ $got == "$2" ]] || fail "$3: Motif hints $got, expected $2"
  actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  if grep -qE '_NET_WM_ACTION_(MAXIMIZE|RESIZE)' <<<"$actions"; then
    fail "$3 may be maximised or resized: $actions"
  fi
  if [[ $2 == "$main_hints" ]]; then
    grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" || fail "$3 cannot be minimised: $actions"
    grep -q _NET_WM_ACTION_CLOSE <<<"$actions" || fail "$3 cannot be closed: $actions"
  # openbox keeps the minimise command of every titled window by design.
  elif [[ $wm != openbox ]] && grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions"; then
    fail "$3 may be minimised: $actions"
  fi
}

# The window with its frame, as the screen shows it.
frame_shot() {  # window id, name
  local x y
  read -r x y <<<"$(frame_corner "$1")"
  local extents left=0 right=0 top=0 bottom=0
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  [[ -n $extents ]] && IFS=, read -r left right top bottom <<<"$extents"
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root -crop "$((WIDTH + left + right))x$((HEIGHT + top + bottom))+${x}+${y}" +repage \
    "$ARTIFACTS/$2.png"
}

# A close request the window must refuse: it stays, and the settings file
# stays as it was. And a minimise request, which a window manager that draws
# a minimise box anyway may carry out: the window is back at once.
refuses_close() {  # window id, title, what
  local before
  before=$(cat "$ini")
  "$python" "$E2E_LIB/window_request.py" "$1" refused || fail "$3 obeyed a close request"
  "$python" "$E2E_LIB/window_request.py" "$1" minimise || fail "$3 stayed minimised"
  retry 5 state_is "$1" Normal || fail "$3 is not in normal state"
  xdotool search --onlyvisible --name "^$2\$" >/dev/null || fail "$3 went after a close request"
  [[ "$(cat "$ini")" == "$before" ]] || fail "a close request to $3 changed the settings file"
}

for scale in 1 2; do
  shot="title_bar_${wm}_x${scale}"
  export QT_SCALE_FACTOR=$scale
  # A file size that is not a number: the first calculation fails, and the
  # message window comes up before the main window.
  printf '[RYOUKIN]\r\nFileSize=abc\r\n' >"$ini"
  start_program
  err=$(wait_window "ゾプテランのエラーメッセージ")
  expect_title_bar "$err" "$bare_hints" "message window"
  frame_shot "$err" "${shot}_message"
  refuses_close "$err" "ゾプテランのエラーメッセージ" "the message window"
  activate_window "$err"
  xdotool key Return  # 了解, which has the focus
  retry 5 window_gone "ゾプテランのエラーメッセージ" || fail "了解 did not put the message window away"

  main=$(wait_window "ゾプテラン")
  expect_title_bar "$main" "$main_hints" "main window"
  frame_shot "$main" "${shot}_main"
  # A number for the file size, so that the calculation after the settings
  # window brings no message.
  activate_window "$main"
  xdotool type 1
  xdotool key Return

  open_settings "$main" activate_window
  expect_title_bar "$settei" "$bare_hints" "settings window"
  frame_shot "$settei" "${shot}_settings"
  refuses_close "$settei" "ゾプテラン の設定" "the settings window"
  activate_window "$settei"
  xdotool key Return  # 記憶, from the first field
  retry 5 window_gone "ゾプテラン の設定" || fail "記憶 did not put the settings window away"

  activate_window "$main"
  xdotool key ctrl+a
  about=$(wait_window "このソフトについて")
  expect_title_bar "$about" "$bare_hints" "about window"
  frame_shot "$about" "${shot}_about"
  refuses_close "$about" "このソフトについて" "the about window"
  activate_window "$about"
  xdotool key Return  # 戻る, which has the focus
  retry 5 window_gone "このソフトについて" || fail "戻る did not put the about window away"

  # The main window's close request is the shutdown: the same request that
  # the modal windows refused reaches the program.
  rm "$ini"
  "$python" "$E2E_LIB/window_request.py" "$main" obeyed || fail "the main window stayed"
  wait_exit
  [[ $PROGRAM_STATUS -eq 0 ]] || fail "exit status $PROGRAM_STATUS after a close request"
  expect_all_keys "$ini"
done
echo "title bars under $wm: ok"
