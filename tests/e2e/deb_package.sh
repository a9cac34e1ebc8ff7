#!/usr/bin/env bash
# The DEB package of a built release: its contents, installing it into the
# system, one start and 終了 of the installed program as an unprivileged user
# and one as root (whose settings must land in their ~/.config/zopteran, never
# in the package's folder), and removing it again.
# Installs into the system, so it is not one of the ctest tests; run it as
# root under an X server:
#   bash tests/e2e/with_xvfb.sh bash tests/e2e/deb_package.sh build/release
source "$(dirname "$0")/lib/e2e.sh"
build=$(realpath "${1:-build/release}")
[[ -f "$build/CPackConfig.cmake" ]] || fail "$build is not a configured build folder"
[[ $(id -u) -eq 0 ]] || fail "installing the package needs root"
ARTIFACTS=${ARTIFACTS:-$build/package/artifacts}
mkdir -p "$ARTIFACTS"

package_folder="$build/package"
rm -f "$package_folder"/zopteran_*.deb
(cd "$build" && cpack -G DEB -B "$package_folder") >"$ARTIFACTS/cpack.log" 2>&1 ||
  { cat "$ARTIFACTS/cpack.log" >&2; fail "cpack"; }
debs=("$package_folder"/zopteran_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $deb"

contents=$(dpkg -c "$deb")
for entry in ./usr/lib/zopteran/zopteran ./usr/lib/zopteran/ZOPTERAN.HLP \
  ./usr/share/applications/io.github.zopteran.Zopteran.desktop \
  ./usr/share/metainfo/io.github.zopteran.Zopteran.metainfo.xml \
  ./usr/share/icons/hicolor/{16x16,48x48,64x64,128x128,256x256}/apps/io.github.zopteran.Zopteran.png \
  ./usr/share/icons/hicolor/scalable/apps/io.github.zopteran.Zopteran.svg \
  ./usr/share/doc/zopteran/copyright ./usr/share/doc/zopteran/changelog.gz \
  ./usr/share/man/man1/zopteran.1.gz ./usr/share/man/ja/man1/zopteran.1.gz; do
  grep -qE " ${entry//./\\.}( |$)" <<<"$contents" || fail "the package lacks $entry"
done
grep -qE ' \./usr/lib/zopteran/installed-folder$' <<<"$contents" ||
  fail "the package lacks the mark of an installed program folder"
grep -qE ' \./usr/bin/zopteran -> \.\./lib/zopteran/zopteran$' <<<"$contents" ||
  fail "the package lacks the link ./usr/bin/zopteran -> ../lib/zopteran/zopteran"

# Debian's own checks of the package: no error and no warning, also among
# the pedantic ones shown; the info and pedantic tags are kept for reading.
lintian_status=0
lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning "$deb" \
  >"$ARTIFACTS/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$ARTIFACTS/lintian.log" || true
((lintian_status == 0)) || fail "lintian reports errors or warnings (status $lintian_status)"

user_home=$(mktemp -d)
root_home=$(mktemp -d)
installed=0
root_ran=0
script_cleanup() {
  # A program that wrote there anyway must not leave it on the machine.
  if ((root_ran)); then rm -f /usr/lib/zopteran/ZOPTERAN.INI; fi
  if ((installed)); then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -q zopteran >"$ARTIFACTS/apt-remove.log" 2>&1 ||
      echo "apt-get remove failed, see $ARTIFACTS/apt-remove.log" >&2
  fi
  rm -rf "$user_home" "$root_home"
}

DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$ARTIFACTS/apt-install.log" 2>&1 ||
  { cat "$ARTIFACTS/apt-install.log" >&2; fail "apt-get install"; }
installed=1
[[ $(readlink -f /usr/bin/zopteran) == /usr/lib/zopteran/zopteran ]] ||
  fail "/usr/bin/zopteran does not lead to /usr/lib/zopteran/zopteran"
# --help, --version and a wrong option where no display can be reached, as
# over ssh: no window, no platform plugin.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 /usr/bin/zopteran "$@"; }
# Outputs taken whole: grep -q ending a pipe early would end the writer with
# SIGPIPE, a failure under pipefail.
grep -q '^Usage: zopteran \[options\]$' <<<"$(no_display --help)" || fail "zopteran --help without a display"
version_line=$(no_display --version)
version_line=${version_line%%$'\n'*}
# The release as the about window names it: two places after the point.
[[ $version_line =~ ^zopteran\ [0-9]+\.[0-9]{2}$ ]] || fail "zopteran --version printed '$version_line'"
grep -qxF "$version_line" <<<"$(dpkg-query -W -f='zopteran ${Version}\n' zopteran)" ||
  fail "--version says '$version_line', the package $(dpkg-query -W -f='${Version}' zopteran)"
status=0
no_display --no-such-option >/dev/null 2>"$ARTIFACTS/bad_option.err" || status=$?
((status == 2)) || fail "a wrong option ended with $status, expected 2"
grep -q "unknown option '--no-such-option'" "$ARTIFACTS/bad_option.err" || fail "a wrong option's message"

# The manual pages are indexed for man -k, in English and in Japanese.
mandb -q 2>/dev/null || true
grep -q '^zopteran (1) ' <<<"$(man -k zopteran)" || fail "man -k zopteran lists: $(man -k zopteran)"
[[ $(man -L ja -w zopteran) == /usr/share/man/ja/man1/zopteran.1.gz ]] ||
  fail "no Japanese manual page: $(man -L ja -w zopteran)"
# The Japanese page as man -L ja shows it at 80 columns: no blank after 、
# or 。, and a picture of it at twice the size (IPAGothic at 26 pixels).
MANWIDTH=80 MAN_KEEP_FORMATTING= man -L ja zopteran 2>/dev/null | col -bx >"$ARTIFACTS/man_ja.txt"
grep -q 'ゾプテラン' "$ARTIFACTS/man_ja.txt" || fail "man -L ja zopteran shows no Japanese page"
! grep -nE '[、。] ' "$ARTIFACTS/man_ja.txt" || fail "a blank after 、 or 。 in man -L ja zopteran"
convert -size 1120x$(($(wc -l <"$ARTIFACTS/man_ja.txt") * 32 + 40)) xc:white -fill black \
  -font IPAGothic -pointsize 26 -interline-spacing 2 -annotate +20+32 "$(cat "$ARTIFACTS/man_ja.txt")" \
  "$ARTIFACTS/man_ja_x2.png" ||
  fail "no picture of the Japanese manual page"

# The desktop entry's StartupWMClass is the class the window really has.
wm_class_home=$(mktemp -d)
saved_xauthority=${XAUTHORITY:-}
start_as_user "$wm_class_home" "$wm_class_home/zopteran.log" \
  env -u XDG_CONFIG_HOME HOME="$wm_class_home" /usr/bin/zopteran
main_window=$(wait_window "ゾプテラン")
window_class=$(xprop -id "$main_window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/io.github.zopteran.Zopteran.desktop)
[[ -n "$window_class" && $window_class == "$entry_class" ]] ||
  fail "the window's class is '$window_class', the desktop entry's '$entry_class'"
quit_program "$main_window"
rm -rf "$wm_class_home"
[[ -n "$saved_xauthority" ]] && export XAUTHORITY="$saved_xauthority"

# The user's own configuration folder, by its default place.
quit_installed_program "$user_home" "$user_home/.config/zopteran/ZOPTERAN.INI" /usr/lib/zopteran \
  env -u XDG_CONFIG_HOME HOME="$user_home" /usr/bin/zopteran

# Root may write into the package's folder, so only the install step's mark
# keeps the settings out of it. A temporary home keeps root's own clean.
[[ $(cat /usr/lib/zopteran/installed-folder) == /usr/lib/zopteran ]] ||
  fail "the mark names $(cat /usr/lib/zopteran/installed-folder), not /usr/lib/zopteran"
folder_before=$(ls -la --time-style=full-iso /usr/lib/zopteran)
root_ran=1
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb env -u XDG_CONFIG_HOME HOME="$root_home" \
  /usr/bin/zopteran >"$root_home/zopteran.log" 2>&1 &
PROGRAM_PID=$!
program_started
focus_window "$(wait_window "ゾプテラン")"
xdotool key alt+q
wait_exit
[[ $PROGRAM_STATUS -eq 0 ]] || fail "exit status $PROGRAM_STATUS as root"
[[ -f "$root_home/.config/zopteran/ZOPTERAN.INI" ]] || fail "no settings file in root's home"
expect_all_keys "$root_home/.config/zopteran/ZOPTERAN.INI"
[[ ! -e /usr/lib/zopteran/ZOPTERAN.INI ]] || fail "root's settings went into /usr/lib/zopteran"
[[ "$(ls -la --time-style=full-iso /usr/lib/zopteran)" == "$folder_before" ]] ||
  fail "root's run changed /usr/lib/zopteran: $(ls -la /usr/lib/zopteran)"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -q zopteran >"$ARTIFACTS/apt-remove.log" 2>&1 ||
  { cat "$ARTIFACTS/apt-remove.log" >&2; fail "apt-get remove"; }
installed=0
[[ ! -e /usr/bin/zopteran && ! -e /usr/lib/zopteran/zopteran ]] ||
  fail "the program is still there after apt-get remove"
echo "deb package: ok"
