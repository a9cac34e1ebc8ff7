#!/usr/bin/env bash
# 60 typed with a Japanese input method (fcitx5 with Mozc, as a user has
# them) into HostKijyunByou_Tei, where the input method stays on by design:
# Mozc commits "６０", 記憶 keeps it as typed, and the calculation after the
# settings window has closed shows no message and bills in units of 60
# seconds. Mozc's server refuses to run as root, so under root the input
# method, its bus and the program run as the unprivileged "nobody", with a
# home of their own in the run's temporary folder.
source "$(dirname "$0")/lib/e2e.sh"
for tool in fcitx5 fcitx5-remote xclip dbus-daemon; do
  command -v "$tool" >/dev/null || fail "no $tool (Debian packages fcitx5, xclip, dbus-daemon)"
done
[[ -x /usr/lib/mozc/mozc_server ]] || fail "no Mozc server (Debian package mozc-server)"
[[ -f /usr/share/fcitx5/inputmethod/mozc.conf ]] || fail "no Mozc for fcitx5 (fcitx5-mozc)"
qt_plugins=$(ls /usr/lib/*/qt6/plugins/platforminputcontexts/libfcitx5platforminputcontextplugin.so \
  2>/dev/null | head -n1 || true)
[[ -n $qt_plugins ]] || fail "no fcitx5 module for Qt 6 (Debian package fcitx5-frontend-qt6)"

make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
home="$PROGRAM_FOLDER/home"
mkdir -p "$home/.config/fcitx5" "$home/.cache" "$home/.local/share"
mkdir -m 700 "$home/.runtime"
# 1000 KB at 14:30 typed (so the clock does not matter), billed in units of
# 30 s on the low-speed line until the edit: 1920 yen, with 60 s 1100.
write_typed_time_ini "$ini" 1000 "[SETTEI]" "HostKijyunByou_Tei=30"
# One group with the keyboard and Mozc, each input context on its own.
cat >"$home/.config/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
PROFILE
cat >"$home/.config/fcitx5/config" <<'CONFIG'
[Behavior]
ShareInputState=No
CONFIG

# Everything of the input method's side as one user, in that user's home,
# with a bus of its own.
as_user=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
  XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/.runtime")
if [[ $(id -u) -eq 0 ]]; then
  uid=$(id -u nobody 2>/dev/null || echo 65534)
  gid=$(id -g nobody 2>/dev/null || echo 65534)
  chown -R "$uid:$gid" "$PROGRAM_FOLDER"
  as_user=(setpriv --reuid="$uid" --regid="$gid" --clear-groups "${as_user[@]}")
fi
BUS_PID="" FCITX_PID=""
# Mozc's server outlives fcitx5 by design; the one that runs with this home
# is ours.
stop_input_method() {
  local pid
  if [[ -n $FCITX_PID ]]; then
    kill "$FCITX_PID" 2>/dev/null || true
    wait "$FCITX_PID" 2>/dev/null || true
  fi
  FCITX_PID=""
  for pid in /proc/[0-9]*; do
    [[ "$(cat "$pid/comm" 2>/dev/null)" == mozc_server ]] || continue
    tr '\0' '\n' <"$pid/environ" 2>/dev/null | grep -qx "HOME=$home" &&
      { kill "${pid#/proc/}" 2>/dev/null || true; }
  done
  [[ -z $BUS_PID ]] || kill "$BUS_PID" 2>/dev/null || true
  BUS_PID=""
  return 0
}
script_cleanup() { stop_input_method; }
bus=$("${as_user[@]}" dbus-daemon --session --fork --address="unix:path=$home/.runtime/bus" \
  --print-address=1 --print-pid=1)
BUS_PID=$(sed -n 2p <<<"$bus")
as_user+=(DBUS_SESSION_BUS_ADDRESS="$(sed -n 1p <<<"$bus")")

"${as_user[@]}" fcitx5 --disable=wayland,waylandim,notificationitem,kimpanel,ibusfrontend,fcitx4frontend \
  >"$PROGRAM_FOLDER/fcitx5.log" 2>&1 &
FCITX_PID=$!
# Asked without starting anything: fcitx5-remote would have the bus start a
# second fcitx5 (the package's bus service), which takes the name first.
fcitx_up() {
  "${as_user[@]}" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null |
    grep -q 'boolean true'
}
retry 20 fcitx_up || fail "fcitx5 did not come up: $(cat "$PROGRAM_FOLDER/fcitx5.log")"

"${as_user[@]}" env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb QT_IM_MODULE=fcitx \
  "$PROGRAM_FOLDER/zopteran" >"$PROGRAM_FOLDER/stdout.log" 2>&1 &
PROGRAM_PID=$!
program_started
main=$(wait_window "ゾプテラン")

focus_window "$main"
copy_results_expect "低速回線 トータル料金(円): 1920"

# 設定, then Tab twice from the first field: HostKijyunByou_Tei, its text
# selected. The input method on there (fcitx5-remote -o, as the user's
# switch key does; it takes once the field's input context has the focus),
# 60 and Enter, which commits Mozc's text; Enter again, with nothing left for
# Mozc, reaches the field: 記憶.
open_settings "$main"
focus_window "$settei"
xdotool key Tab Tab
im_state() { "${as_user[@]}" fcitx5-remote 2>/dev/null; }
# On, and with Mozc itself: fcitx5 loads Mozc's part a moment after its own
# start, and until then the switch has only the keyboard to turn on.
im_on() {
  "${as_user[@]}" fcitx5-remote -o 2>/dev/null
  [[ "$(im_state)" == 2 && "$("${as_user[@]}" fcitx5-remote -n 2>/dev/null)" == mozc ]]
}
retry 10 im_on || fail "the input method did not come on in HostKijyunByou_Tei"
xdotool type --delay 80 "60"
xdotool key Return Return
retry 5 window_gone "ゾプテラン の設定" || fail "記憶 did not put the settings window away"
[[ $(ini_value "$ini" SETTEI HostKijyunByou_Tei) == "６０" ]] ||
  fail "HostKijyunByou_Tei is stored as '$(ini_value "$ini" SETTEI HostKijyunByou_Tei)'"

focus_window "$main"
copy_results_expect "低速回線 トータル料金(円): 1100"
quit_program "$main"
stop_input_method
echo "input method: ok"
