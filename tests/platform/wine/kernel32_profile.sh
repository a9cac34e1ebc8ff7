#!/usr/bin/env bash
# Runs kernel32_profile_check.exe under Wine: our profile rules beside
# kernel32's GetPrivateProfileStringA and WritePrivateProfileStringA.
# Everything Wine writes stays in a temporary folder: its prefix, the home
# folder it is given, and the files compared. No display is used.
# Usage: tests/platform/wine/kernel32_profile.sh <kernel32_profile_check.exe>
set -euo pipefail

if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null; then
  echo "Wine is not installed (scripts/deps installs it): skipped"
  exit 77
fi
check=$1
if [[ ! -f "$check" ]]; then
  echo "$check was not built: the mingw-w64 cross compiler" \
    "(x86_64-w64-mingw32-g++-posix) was missing when CMake ran; scripts/deps installs it"
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kernel32_profile.XXXXXX")
export WINEPREFIX=$work/prefix HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
  XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME" "$work/files"
finish() {
  # The prefix's server and the services its first start left running.
  timeout 20 wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# A Japanese locale makes Wine's ANSI code page 932, the code page of the
# files the old program wrote; the check refuses to run under any other.
# The first start builds the prefix, which takes a few seconds on a quiet
# machine; the limit leaves room for a busy one.
cd "$work/files"
status=0
LC_ALL=ja_JP.UTF-8 timeout -k 10 240 wine "$check" </dev/null || status=$?
if [[ $status -eq 124 || $status -eq 137 ]]; then
  echo "Wine did not finish within 240 s"
fi
exit "$status"
