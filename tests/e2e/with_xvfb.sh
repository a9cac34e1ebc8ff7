#!/usr/bin/env bash
# Runs a command under a private Xvfb whose display number the server picks
# itself and reports once it accepts clients (-displayfd). xvfb-run -a picks
# the number from the lock files instead and goes on without checking that
# its server came up. And the server never resets (-noreset): by default an
# X server starts afresh whenever its last client leaves, and a program
# started at that moment finds no display, which is what a script does
# between two runs of the program. The command runs in a session of its own
# (lib/session.sh): its own HOME, XDG folders and session bus. Without Xvfb
# the command is a skip (77), which CI counts as a failure.
# Usage: tests/e2e/with_xvfb.sh <command...>   (XVFB_SCREEN, default 1280x1024x24)
set -euo pipefail
command -v Xvfb >/dev/null || { echo "SKIP: no Xvfb (Debian package xvfb)"; exit 77; }
source "$(dirname "$0")/lib/session.sh"

server=""
ready=""
stop_server() {
  if [[ -n "$server" ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  [[ -n "$ready" ]] && rm -f "$ready"
  stop_private_session
}
trap stop_server EXIT
start_private_session

# As root the server would write its compiled keymaps into /var/lib/xkb; as
# any other user it writes them into /tmp. So root runs it as "nobody".
as_server_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_server_user=(setpriv --reuid="$(id -u nobody 2>/dev/null || echo 65534)"
    --regid="$(id -g nobody 2>/dev/null || echo 65534)" --clear-groups)
fi
ready=$(mktemp)
# The server's own words stay in the session folder, told when it fails.
server_log="$ZOPTERAN_PRIVATE_SESSION/xvfb.log"
"${as_server_user[@]}" Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$ready" \
  >"$server_log" 2>&1 &
server=$!
server_failed() {  # what
  echo "$1; it said:" >&2
  tail -n 20 "$server_log" >&2
  exit 1
}

# Up to 20 s for a server on a busy machine; one that ends says why at once.
end=$(($(date +%s) + 20))
until [[ -s "$ready" ]]; do
  kill -0 "$server" 2>/dev/null || { server=""; server_failed "Xvfb did not start"; }
  (($(date +%s) < end)) || server_failed "Xvfb did not report its display in 20 s"
  sleep 0.1
done
export DISPLAY=":$(tr -d '[:space:]' <"$ready")"
unset XAUTHORITY

status=0
"$@" || status=$?
exit "$status"
