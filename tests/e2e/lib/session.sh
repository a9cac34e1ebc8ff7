# A desktop session of the run's own, sourced by with_xvfb.sh and e2e.sh:
# HOME, the XDG folders and a runtime folder (0700) in one temporary folder,
# and a session bus of its own. Whatever the program or Qt caches (dconf,
# AT-SPI, fontconfig) or a bus client starts (~/.dbus) lands there and goes
# with it, never in the home of whoever runs the tests; and no bus of the
# desktop that runs them is asked or changed.
# start_private_session sets ZOPTERAN_PRIVATE_SESSION (the folder);
# stop_private_session ends the bus and removes the folder.

start_private_session() {
  ZOPTERAN_PRIVATE_SESSION=$(mktemp -d)
  local root=$ZOPTERAN_PRIVATE_SESSION
  mkdir -p "$root/home" "$root/cache" "$root/config" "$root/data" "$root/state"
  mkdir -m 700 "$root/runtime"
  export ZOPTERAN_PRIVATE_SESSION HOME="$root/home" XDG_CACHE_HOME="$root/cache" \
    XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_STATE_HOME="$root/state" \
    XDG_RUNTIME_DIR="$root/runtime"
  # A bus address that leads nowhere until the private bus is up: with none
  # at all, libdbus would autolaunch one for the X display.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$root/runtime/no-bus"
  PRIVATE_BUS_PID=""
  if command -v dbus-daemon >/dev/null; then
    local bus
    bus=$(dbus-daemon --session --fork --address="unix:path=$root/runtime/bus" \
      --print-address=1 --print-pid=1) || return 1
    PRIVATE_BUS_PID=$(sed -n 2p <<<"$bus")
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
  fi
}

stop_private_session() {
  if [[ -n "${PRIVATE_BUS_PID:-}" ]]; then
    kill "$PRIVATE_BUS_PID" 2>/dev/null || true
    PRIVATE_BUS_PID=""
  fi
  if [[ -n "${ZOPTERAN_PRIVATE_SESSION:-}" && -d "$ZOPTERAN_PRIVATE_SESSION" ]]; then
    # A test may leave a folder its user could not write into.
    chmod -R u+rwX "$ZOPTERAN_PRIVATE_SESSION" 2>/dev/null || true
    rm -rf "$ZOPTERAN_PRIVATE_SESSION"
  fi
}
