# Part of e2e.sh, which sources it: a real window manager on the test's own X
# server, and the outer frame of a window as the server has it.

# Starts `wm` (openbox, xfwm4, metacity or none) on $DISPLAY and waits until
# it manages the screen. A window manager that is not installed skips the
# script (exit 77): CI installs every one of them.
WM_PID=""
WM_BUS_PID=""
start_window_manager() {  # wm
  local wm=$1
  [[ $wm == none ]] && return 0
  command -v "$wm" >/dev/null || { echo "SKIP: $wm is not installed"; exit 77; }
  mkdir -p "$PROGRAM_FOLDER/wm"
  # xfwm4 reads its settings over a session bus: one of the test's own.
  if [[ $wm == xfwm4 ]]; then
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    WM_BUS_PID=$(sed -n 2p <<<"$bus")
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
  fi
  case $wm in
    openbox) HOME="$PROGRAM_FOLDER/wm" openbox --sm-disable >"$PROGRAM_FOLDER/wm.log" 2>&1 & ;;
    xfwm4) HOME="$PROGRAM_FOLDER/wm" xfwm4 --compositor=off --sm-client-disable \
      >"$PROGRAM_FOLDER/wm.log" 2>&1 & ;;
    metacity) HOME="$PROGRAM_FOLDER/wm" metacity --no-composite >"$PROGRAM_FOLDER/wm.log" 2>&1 & ;;
    *) fail "unknown window manager $wm" ;;
  esac
  WM_PID=$!
  retry 30 window_manager_running || fail "$wm did not take the screen: $(cat "$PROGRAM_FOLDER/wm.log")"
}

# An EWMH window manager names its check window on the root window.
window_manager_running() {
  grep -q 'window id' <<<"$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)"
}

stop_window_manager() {
  # A process that has ended already, or a wait that reports the signal, is
  # no failure: under set -e either would end the script with no word.
  if [[ -n $WM_PID ]]; then
    kill "$WM_PID" 2>/dev/null || true
    wait "$WM_PID" 2>/dev/null || true
  fi
  [[ -z $WM_BUS_PID ]] || kill "$WM_BUS_PID" 2>/dev/null || true
  WM_PID=""
  WM_BUS_PID=""
  return 0
}

# "x y" of the top-left corner of the window's outer frame on the screen:
# the client area less the frame extents the window manager reports
# (_NET_FRAME_EXTENTS: the frame the user sees, without the invisible borders
# some draw around it), or else the top-level window that holds the client
# (the window manager's frame, or the window itself where none reparents it).
frame_corner() {  # window id
  local id=$1 parent root extents x y
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  if [[ -n $extents ]]; then
    IFS=, read -r left _ top _ <<<"$extents"
    read -r x y < <(xwininfo -id "$id" | awk '/Absolute upper-left X:/ { x = $4 }
      /Absolute upper-left Y:/ { y = $4 } END { print x, y }')
    echo "$((x - left)) $((y - top))"
    return 0
  fi
  root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
  while true; do
    parent=$(xwininfo -children -id "$id" | awk '/Parent window id:/ { print $4 }')
    [[ -z $parent || $parent == "$root" ]] && break
    id=$parent
  done
  xwininfo -id "$id" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    END { print x, y }'
}

# "left top right bottom" of a window's frame, right and bottom exclusive:
# its client area grown by the frame extents the window manager reports.
frame_rect() {  # window id
  local info x y w h left=0 right=0 top=0 bottom=0 extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  [[ -n $extents ]] && IFS=, read -r left right top bottom <<<"$extents"
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
  y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
  w=$(awk '/Width:/ { print $2 }' <<<"$info")
  h=$(awk '/Height:/ { print $2 }' <<<"$info")
  echo "$((x - left)) $((y - top)) $((x + w + right)) $((y + h + bottom))"
}

# Waits until the window manager has framed the window and put it where it
# stays: two readings of its frame a moment apart agree.
settled() {  # window id
  local before after
  before=$(frame_rect "$1")
  sleep 0.3
  after=$(frame_rect "$1")
  [[ -n $(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p') &&
    $before == "$after" ]]
}

# Waits until the window's frame stands at "x y" (the window manager moves it
# in its own time).
frame_at() {  # window id, "x y"
  [[ "$(frame_corner "$1")" == "$2" ]]
}

# Whether the window manager holds the window in this state (Normal,
# Iconic); the output is read whole before grep, which may stop at its first
# match: a writer cut off by that would fail the pipe under pipefail.
state_is() {  # window id, state
  grep -q "window state: $2" <<<"$(xprop -id "$1" WM_STATE 2>/dev/null)"
}

# Gives the window the keyboard the way a window manager does (it may refuse
# the focus to a window that only asks the server), within a few seconds.
activate_window() {  # window id
  has_focus() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  retry 2 has_focus "$1" && return 0
  xdotool windowfocus --sync "$1"
  retry 3 has_focus "$1" || fail "window $1 did not take the focus"
}
