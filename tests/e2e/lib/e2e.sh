# The end-to-end scripts' one library, sourced by each: the real program in a
# temporary program folder under a real X server, and the waits, pictures and
# window managers the scripts share. Expects ZOPTERAN_BIN and ARTIFACTS.
set -euo pipefail

# Window titles and settings texts are Japanese: xdotool's title patterns,
# grep and awk only match them in a UTF-8 locale, which a bare CI shell may
# not have.
export LC_ALL=C.UTF-8

# This folder, for the helpers the scripts run (window_request.py, ...).
E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A tool the layer cannot do without is a skip, which CI counts as a
# failure; the tests never vanish from the list.
for tool in xdotool import convert identify xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool (see scripts/deps)"; exit 77; }
done

# A session of the script's own unless with_xvfb.sh made one for it.
source "$E2E_LIB/session.sh"
OWN_PRIVATE_SESSION=""
if [[ -z "${ZOPTERAN_PRIVATE_SESSION:-}" ]]; then
  start_private_session
  OWN_PRIVATE_SESSION=1
fi

fail() { echo "FAIL: $*" >&2; exit 1; }

# The program's process, known by its start time as well as its number: a
# process that has ended and been reaped gives its number back, and on a
# busy machine (numbers up to 32768 here, builds and other runs beside the
# tests) another process soon has it, which kill -0 would take for the
# program and the clean-up's kill would end. The starters below fix
# PROGRAM_IDENTITY; for a PROGRAM_PID a script sets itself the first look
# fixes it.
PROGRAM_IDENTITY=""
process_identity() {  # pid -> "pid start-time" while it runs (a zombie does not), else nothing
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  read -r -a fields <<<"${stat##*) }"
  [[ ${fields[0]} == Z ]] || echo "$1 ${fields[19]}"
}
program_running() {
  local now
  [[ -n ${PROGRAM_PID:-} ]] || return 1
  now=$(process_identity "$PROGRAM_PID")
  [[ -n $now ]] || return 1
  [[ ${PROGRAM_IDENTITY%% *} == "$PROGRAM_PID" ]] || PROGRAM_IDENTITY=$now
  [[ $now == "$PROGRAM_IDENTITY" ]]
}
program_started() {  # after PROGRAM_PID=$!
  PROGRAM_IDENTITY=$(process_identity "$PROGRAM_PID")
}

# However the script ends: the program stopped if it still runs, and the
# temporary program folder removed. The screenshots stay in $ARTIFACTS, and
# after a failure so does the program's output.
end_of_script() {
  local status=$?
  if program_running; then
    kill "$PROGRAM_PID" 2>/dev/null || true
    retry 2 program_ended || true
    kill -KILL "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
  fi
  if [[ -n "${PROGRAM_FOLDER:-}" && -d "$PROGRAM_FOLDER" ]]; then
    if ((status != 0)) && [[ -f "$PROGRAM_FOLDER/stdout.log" && -n "${ARTIFACTS:-}" ]]; then
      cp "$PROGRAM_FOLDER/stdout.log" "$ARTIFACTS/$(basename "$0" .sh)_program.log" || true
    fi
    rm -rf "$PROGRAM_FOLDER" || true
  fi
  if declare -F script_cleanup >/dev/null; then script_cleanup || true; fi
  [[ -n "$OWN_PRIVATE_SESSION" ]] && stop_private_session
  return 0
}
# A script with its own clean-up defines script_cleanup; it runs after the
# program has been stopped, so replacing this trap is never needed.
trap end_of_script EXIT

# Runs a command every 0.1 s until it succeeds or `seconds` (whole seconds)
# have passed; returns its status from the last try. For checks on what the
# program does in its own time, such as painting or answering a key. The
# command must not call fail.
retry() {
  local seconds=$1 end
  shift
  end=$(($(date +%s%N) + seconds * 1000000000))
  while true; do
    if "$@"; then return 0; fi
    (($(date +%s%N) < end)) || return 1
    sleep 0.1
  done
}

# A fresh program folder with a copy of the program (and its help file when built).
make_program_folder() {
  PROGRAM_FOLDER=$(mktemp -d)
  cp "$ZOPTERAN_BIN" "$PROGRAM_FOLDER/zopteran"
  [[ -n "${ZOPTERAN_HLP:-}" && -f "${ZOPTERAN_HLP}" ]] && cp "$ZOPTERAN_HLP" "$PROGRAM_FOLDER/"
  export XDG_CONFIG_HOME="$PROGRAM_FOLDER/config"
  mkdir -p "$ARTIFACTS"
}

start_program() {
  # The sanitizer build reports Qt's process-long caches as leaks; leaks are the
  # unit tests' business here.
  ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb "$PROGRAM_FOLDER/zopteran" \
    >"$PROGRAM_FOLDER/stdout.log" 2>&1 &
  PROGRAM_PID=$!
  program_started
}

# The program on a clock whose time of day stands still at FAKE_CLOCK
# ("2026-12-20 14:30:00"), so the clock labels read the same however long the
# run takes; the monotonic clock runs as ever, or Qt's timers would never
# fire. With FAKE_CLOCK_FILE set instead, the clock stands at the time that
# file holds (the same form), read anew at every reading of the clock: the
# script moves the program's clock by writing the file. libfaketime is
# preloaded into the program itself (not through the faketime wrapper, whose
# own process would stand between the script and the program). Arguments go
# before the program, as with env; but a variable is better set for the call
# (VAR=value start_program_at_fake_clock): a command such as env between
# takes the preloaded clock too, and its exec leaves the clock's shared
# memory behind in /dev/shm. A sanitizer build wants its runtime first among
# the libraries; the preloaded clock comes before it, which is harmless
# here, so that check is off.
# Under that clock fontconfig takes the system's font caches for stale and,
# run as root, writes them anew into /var/cache/fontconfig: the program gets
# the system's font configuration with a cache folder of the run's own.
start_program_at_fake_clock() {
  local libfaketime fonts_conf="$ZOPTERAN_PRIVATE_SESSION/fonts.conf" clock expected
  libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1 || true)
  [[ -n "$libfaketime" ]] || fail "libfaketime not installed (Debian package faketime)"
  # libfaketime takes FAKETIME before the file: only one of the two is set.
  if [[ -n "${FAKE_CLOCK_FILE:-}" ]]; then
    clock=FAKETIME_TIMESTAMP_FILE=$FAKE_CLOCK_FILE
    expected=$(<"$FAKE_CLOCK_FILE")
  else
    clock=FAKETIME=$FAKE_CLOCK
    expected=$FAKE_CLOCK
  fi
  [[ $(env LD_PRELOAD="$libfaketime" "$clock" FAKETIME_NO_CACHE=1 date '+%F %T') == "$expected" ]] ||
    fail "libfaketime does not move the clock"
  sed -e '/<cachedir/d' -e 's|>conf.d<|>/etc/fonts/conf.d<|' \
    -e "s|</fontconfig>|<cachedir>$XDG_CACHE_HOME/fontconfig-fake-clock</cachedir></fontconfig>|" \
    /etc/fonts/fonts.conf >"$fonts_conf"
  # env is given the preload as an argument, so it runs on the real clock itself.
  ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 QT_QPA_PLATFORM=xcb \
    env LD_PRELOAD="$libfaketime" "$clock" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    FAKETIME_NO_CACHE=1 FONTCONFIG_FILE="$fonts_conf" "$@" "$PROGRAM_FOLDER/zopteran" \
    >"$PROGRAM_FOLDER/stdout.log" 2>&1 &
  PROGRAM_PID=$!
  program_started
}

# Waits for a visible window with exactly this title, other than `except`;
# prints its id. The program starting on a busy machine may take a while
# before its first window maps (and a window manager another while before
# it shows it), so the wait is long; a program that ends ends it at once.
WINDOW_WAIT_SECONDS=30
wait_window() {  # title [except]
  local title=$1 except=${2:-} id=""
  window_titled() {
    local found
    for found in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null || true); do
      [[ $found != "$except" ]] && { id=$found; return 0; }
    done
    ! program_running
  }
  retry "$WINDOW_WAIT_SECONDS" window_titled || fail "no window '$title'"
  [[ -n $id ]] || fail "program ended while waiting for '$title'"
  echo "$id"
}

# Gives the window the keyboard (there is no window manager to do it):
# returns once the server has moved the focus there. Qt reads the focus
# change before any key sent after it, so the keys reach that window.
focus_window() {
  xdotool windowfocus --sync "$1"
  [[ "$(xdotool getwindowfocus)" == "$1" ]] || fail "window $1 did not take the focus"
}

# The ids of the program's windows that show, menus and other pop-ups
# included (Qt names its process on each window).
program_windows() {
  xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | sort || true
}

# Waits until a window of the program shows that was not in `before` (the
# output of program_windows earlier), as a menu does once it has opened;
# prints its id.
wait_new_window() {  # before
  local before=$1 id
  wait_new_window_once() {
    id=$(comm -13 <(printf '%s\n' "$before") <(program_windows) | sed -n 1p)
    [[ -n "$id" ]]
  }
  retry 10 wait_new_window_once || fail "no new window of the program showed"
  echo "$id"
}

# Waits until the window with this id no longer shows.
wait_unmapped() {  # id
  window_unmapped() { ! grep -q 'Map State: IsViewable' <<<"$(xwininfo -id "$1" 2>/dev/null)"; }
  retry 10 window_unmapped "$1" || fail "window $1 still shows"
}

# Takes pictures of the window until two in a row are the same, and keeps
# that one as $ARTIFACTS/<name>.png: what a window shows once it has done
# painting, for checks that need the picture to stand still.
wait_still() {  # id name
  local id=$1 name=$2 last="" now
  picture_stands() {
    screenshot "$id" "$name"
    now=$(identify -format "%#" "$ARTIFACTS/$name.png")
    [[ "$now" == "$last" ]] && return 0
    last=$now
    return 1
  }
  retry 10 picture_stands || fail "the picture of $name did not stand still"
}

# Waits until the program has ended; its exit status in PROGRAM_STATUS.
program_ended() { ! program_running; }
wait_exit() {
  if ! retry 20 program_ended; then
    kill "$PROGRAM_PID" 2>/dev/null || true
    fail "the program did not end"
  fi
  PROGRAM_STATUS=0
  wait "$PROGRAM_PID" || PROGRAM_STATUS=$?
  PROGRAM_PID=""
}

# Waits for the settings-file message: a visible window titled ゾプテラン
# that is not the main window `main`; prints its id.
wait_message() { wait_window "ゾプテラン" "$1"; }

# Whether a window titled ゾプテラン shows beside the main window `main`: a
# settings-file message.
message_shows() {  # main window id
  [[ -n "$(xdotool search --onlyvisible --name "^ゾプテラン\$" 2>/dev/null | grep -vx "$1")" ]]
}

# Whether no window titled `title` shows (any more).
window_gone() {  # title
  ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# 終了 by its access key in the main window; the program must end, and end well.
quit_program() {  # main window id
  focus_window "$1"
  xdotool key alt+q
  wait_exit
  [[ $PROGRAM_STATUS -eq 0 ]] || fail "exit status $PROGRAM_STATUS"
}

# Saves the window's picture as $ARTIFACTS/<name>.png, as it stands: a check
# on a picture of a window that may still be painting goes through retry.
screenshot() {
  local id=$1 name=$2
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$ARTIFACTS/$name.png"
  SHOT_WIDTH=$WIDTH
  SHOT_HEIGHT=$HEIGHT
}

# The MD5 of a picture's pixels, of all of them or of the part `geometry`
# names (as convert's -crop takes it, "WxH+X+Y"): two pictures compare by
# what they show, whatever else their files hold.
picture_hash() {  # picture [geometry]
  if [[ -n "${2:-}" ]]; then
    convert "$1" -crop "$2" +repage ppm:- | md5sum
  else
    convert "$1" ppm:- | md5sum
  fi
}

# The main window's client area is the last 199 rows of its picture (times
# the scale), below the menu bar: its controls are placed from there.
MAIN_CLIENT_ROWS=199
client_top() {  # picture height [scale] -> the client area's first row
  echo $(($1 - MAIN_CLIENT_ROWS * ${2:-1}))
}

# Takes the main window's picture as $ARTIFACTS/<name>.png and tells whether
# its client area holds the pixels (rows as pixels_hold takes them); sets
# `top` to the client area's first row.
main_window_shows() {  # window id, name, pixel row...
  local id=$1 name=$2
  shift 2
  screenshot "$id" "$name"
  top=$(client_top "$SHOT_HEIGHT")
  pixels_hold "$ARTIFACTS/$name.png" "$top" "$@"
}

# The MD5 of a part of a main window's picture, its geometry ("WxH+X+Y")
# counted from the client area's corner.
client_hash() {  # picture geometry
  local picture=$1 geometry=$2 size offset x y top
  top=$(client_top "$(identify -format %h "$picture")")
  size=${geometry%%+*}
  offset=${geometry#*+}
  x=${offset%%+*}
  y=${offset#*+}
  picture_hash "$picture" "${size}+${x}+$((top + y))"
}

# The help window's title is the same for every topic, so a script reads the
# topic from the picture: mark_help_topics gives the headings of the topics
# named a background of their own (1000 red, 4000 green, 10000 blue) in the
# program folder's copy of the built help file, and the viewer brings the
# chosen heading to the top of its view, where top_topic finds it.
HELP_TOPIC_COLOURS=("1000 #ff0000" "4000 #00ff00" "10000 #0000ff")
mark_help_topics() {  # topic...
  local help="$PROGRAM_FOLDER/ZOPTERAN.HLP" pair topic colour
  [[ -f $help ]] || fail "no help file next to the program"
  for pair in "${HELP_TOPIC_COLOURS[@]}"; do
    read -r topic colour <<<"$pair"
    [[ " $* " == *" $topic "* ]] || continue
    sed -i "s|<h2><a name=\"$topic\">|<h2 style=\"background-color:$colour\"><a name=\"$topic\">|" "$help"
  done
  [[ $(grep -c '<h2 style="background-color:' "$help") -eq $# ]] ||
    fail "the help file's topic headings have changed; mark them anew"
}

# The marked topics whose heading fills more than `pixels` of the top `rows`
# of a help window's picture, or "none".
top_topic() {  # picture rows pixels
  local shot=$1 strip found=() pair topic colour
  strip=$(mktemp --suffix=.png)
  convert "$shot" -crop "$(identify -format %w "$shot")x$2+0+0" +repage "$strip"
  for pair in "${HELP_TOPIC_COLOURS[@]}"; do
    read -r topic colour <<<"$pair"
    (($(count_colour "$strip" "$colour") > $3)) && found+=("$topic")
  done
  rm -f "$strip"
  echo "${found[*]:-none}"
}

# 設定 (Alt+C) in the main window, given the keyboard first by `focus`
# (focus_window unless named; under a window manager, activate_window): sets
# `settei` to the settings window once it shows.
open_settings() {  # main window id [focus]
  "${2:-focus_window}" "$1"
  xdotool key alt+c
  settei=$(wait_window "ゾプテラン の設定")
}

# "r,g,b" of one pixel of a picture.
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

expect_pixel() {
  local image=$1 x=$2 y=$3 want=$4 what=$5 got
  got=$(pixel "$image" "$x" "$y")
  [[ "$got" == "$want" ]] || fail "$what at $x,$y is $got, expected $want"
}

# Pixel checks of one picture, each "x y r,g,b what", with y counted from
# row `top`: pixels_hold tells whether all hold, expect_pixels fails the
# script at the first that does not.
pixels_hold() {
  local image=$1 top=$2 row x y want what
  shift 2
  for row in "$@"; do
    read -r x y want what <<<"$row"
    [[ "$(pixel "$image" "$x" $((top + y)))" == "$want" ]] || return 1
  done
}

expect_pixels() {
  local image=$1 top=$2 row x y want what
  shift 2
  for row in "$@"; do
    read -r x y want what <<<"$row"
    expect_pixel "$image" "$x" $((top + y)) "$want" "$what"
  done
}

# A settings file of KB and 別時刻 14:30, so that the results do not hang on
# the clock, with this FileSize and any further lines (a section, keys) after.
write_typed_time_ini() {  # file size [line...]
  local file=$1 size=$2
  shift 2
  printf '%s\r\n' "[RYOUKIN]" "FileSize=$size" "UnitOption(0)=True" "UnitOption(1)=False" \
    "JikokuOption(0)=False" "JikokuOption(1)=True" "DefTimeJi=14" "DefTimeFun=30" "$@" >"$file"
}

ini_value() {  # file section key
  awk -v section="[$2]" -v key="$3" '
    { sub(/\r$/, "") }
    /^\[/ { current = $0; next }
    current == section && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"
}

# How many pixels of a picture have exactly this colour ("#rrggbb").
count_colour() {
  convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" \
    -format "%[fx:int(mean*w*h+0.5)]" info:
}

# Checks that a settings file holds the 44 keys, in their order.
expect_all_keys() {
  local ini=$1 got_keys
  local expected_keys=(
    "[RYOUKIN]" Top Left FileSize "UnitOption(0)" "UnitOption(1)" "JikokuOption(0)"
    "JikokuOption(1)" DefTimeJi DefTimeFun "TeisokuTelOption(0)" "TeisokuTelOption(1)"
    "KousokuTelOption(0)" "KousokuTelOption(1)"
    "[SETTEI]" Top Left TeisokuHirumaRyoukin TeisokuYakanRyoukin TeisokuOverHead
    TeisokuTensouSokudo KousokuHirumaRyoukin KousokuYakanRyoukin KousokuOverHead
    KousokuTensouSokudo DenwaHirumaDai1 DenwaHirumaDai2 DenwaYakanDai1 DenwaYakanDai2
    DenwaShinyaDai1 DenwaShinyaDai2 DenwaYakanKaishiJi DenwaYakanKaishiFun DenwaYakanSyuuryouJi
    DenwaYakanSyuuryouFun DenwaShinyaKaishiJi DenwaShinyaKaishiFun DenwaShinyaSyuuryouJi
    DenwaShinyaSyuuryouFun DenwaKijyunRyoukin HostKijyunByou_Tei HostKijyunByou_Kou
    HostYakanKaishiJi HostYakanKaishiFun HostYakanSyuuryouJi HostYakanSyuuryouFun
  )
  mapfile -t got_keys < <(sed 's/\r$//; s/=.*//' "$ini" | grep -v '^$')
  [[ "${got_keys[*]}" == "${expected_keys[*]}" ]] || fail "keys in $ini: ${got_keys[*]}"
  [[ $(grep -c '=' "$ini") -eq 44 ]] || fail "$ini does not hold 44 keys"
}

# Starts a command as a user who cannot write where the user may not: as
# root (which ignores permission bits) through the unprivileged "nobody",
# otherwise as we are. `home` becomes that user's, with a copy of the X
# server's cookie so the program may still connect.
start_as_user() {
  local home=$1 log=$2
  shift 2
  local run=()
  if [[ $(id -u) -eq 0 ]]; then
    local uid gid
    uid=$(id -u nobody 2>/dev/null || echo 65534)
    gid=$(id -g nobody 2>/dev/null || echo 65534)
    if [[ -n "${XAUTHORITY:-}" && -f "$XAUTHORITY" ]]; then
      cp "$XAUTHORITY" "$home/.Xauthority"
      export XAUTHORITY="$home/.Xauthority"
    fi
    # The run's runtime folder, caches and bus are root's: that user gets
    # folders of its own in `home`, and no bus.
    mkdir -p "$home/.cache" "$home/.local/share" "$home/.local/state"
    mkdir -p -m 700 "$home/.runtime"
    chown -R "$uid:$gid" "$home"
    run=(setpriv --reuid="$uid" --regid="$gid" --clear-groups
      env XDG_RUNTIME_DIR="$home/.runtime" XDG_CACHE_HOME="$home/.cache"
      XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state"
      DBUS_SESSION_BUS_ADDRESS="unix:path=$home/.runtime/no-bus")
  fi
  ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb "${run[@]}" "$@" >"$log" 2>&1 &
  PROGRAM_PID=$!
  program_started
}

# Starts an installed program as the test user, ends it with 終了 (Alt+Q) and
# checks that its settings went to `ini` with all 44 keys while the program
# folder stayed exactly as it was.
# Usage: quit_installed_program <home> <ini> <program folder> <command...>
quit_installed_program() {
  local home=$1 ini=$2 folder=$3 before
  shift 3
  before=$(ls -la --time-style=full-iso "$folder")
  start_as_user "$home" "$home/zopteran.log" "$@"
  quit_program "$(wait_window "ゾプテラン")"
  [[ -f "$ini" ]] || fail "no settings file at $ini"
  expect_all_keys "$ini"
  [[ ! -e "$folder/ZOPTERAN.INI" ]] || fail "a settings file in the program folder"
  [[ "$(ls -la --time-style=full-iso "$folder")" == "$before" ]] ||
    fail "the program folder changed: $(ls -la "$folder")"
}

# 結果をコピー from the focused control's menu (Shift+F10, then its access key
# K) with no message up; returns once `check` (with its arguments) holds for
# the clipboard, or fails the script with what the clipboard holds. A check
# that the clipboard held before the copy proves nothing: each copy must
# change what it checks.
copy_results_until() {  # check...
  local before
  window_gone "ゾプテランのエラーメッセージ" || fail "a message is up"
  before=$(program_windows)
  xdotool key shift+F10
  wait_new_window "$before" >/dev/null
  xdotool key k
  retry 5 "$@" ||
    fail "the copied results are: $(xclip -o -selection clipboard 2>/dev/null || true)"
}
clipboard_holds() { xclip -o -selection clipboard 2>/dev/null | grep -qxF -- "$1"; }
clipboard_is() { [[ "$(xclip -o -selection clipboard 2>/dev/null)" == "$1" ]]; }

# The copied results hold `line` among them.
copy_results_expect() {  # line
  copy_results_until clipboard_holds "$1"
}

# The copied results are exactly these lines.
copy_results_exactly() {  # line...
  copy_results_until clipboard_is "$(printf '%s\n' "$@")"
}

# A desktop of dark colours, as Qt's KDE platform theme reads them from the
# run's own configuration folder; programs started after this call take it.
use_dark_desktop() {
  mkdir -p "$XDG_CONFIG_HOME"
  cat >"$XDG_CONFIG_HOME/kdeglobals" <<'INI'
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=239,240,241
[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
INI
  export QT_QPA_PLATFORMTHEME=kde KDE_SESSION_VERSION=5
}

# A session bus of the run's own with the accessibility bus on it, and Qt
# asked to speak AT-SPI, which it does only when asked or when a screen
# reader runs: the desktop that runs the tests is neither asked nor changed.
# Needs the program folder (for the bus launcher's log); a script that calls
# it calls stop_accessibility_bus from its script_cleanup.
ACCESSIBILITY_BUS_PID=""
ACCESSIBILITY_LAUNCHER_PID=""
start_accessibility_bus() {
  local launcher=/usr/libexec/at-spi-bus-launcher bus
  [[ -x $launcher ]] || fail "no $launcher (Debian package at-spi2-core)"
  command -v dbus-daemon >/dev/null || fail "no dbus-daemon (Debian package dbus-daemon)"
  bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  ACCESSIBILITY_BUS_PID=$(sed -n 2p <<<"$bus")
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
  export DBUS_SESSION_BUS_ADDRESS
  "$launcher" --launch-immediately >"$PROGRAM_FOLDER/at-spi.log" 2>&1 &
  ACCESSIBILITY_LAUNCHER_PID=$!
  retry 10 accessibility_bus_up || fail "the accessibility bus did not come up"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}
accessibility_bus_up() {
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
# Either may have ended already (the launcher leaves once its bus has gone):
# a kill that finds nothing is no failure, and under set -e it would end the
# script halfway with no word.
stop_accessibility_bus() {
  [[ -z $ACCESSIBILITY_LAUNCHER_PID ]] || kill "$ACCESSIBILITY_LAUNCHER_PID" 2>/dev/null || true
  [[ -z $ACCESSIBILITY_BUS_PID ]] || kill "$ACCESSIBILITY_BUS_PID" 2>/dev/null || true
  ACCESSIBILITY_LAUNCHER_PID=""
  ACCESSIBILITY_BUS_PID=""
  return 0
}

source "$E2E_LIB/window_manager.sh"
