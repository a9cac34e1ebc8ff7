#!/usr/bin/env bash
# A window manager that starts after the program is seen by the next window
# the program shows: 設定, stored past the screen's bottom-right corner, opens
# with its whole frame on the screen, the title bar and border that manager
# puts round it included, not only its client area.
source "$(dirname "$0")/lib/e2e.sh"
make_program_folder
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
printf '%s\r\n' "[SETTEI]" "Top=99990" "Left=99990" >"$PROGRAM_FOLDER/ZOPTERAN.INI"
start_program
main=$(wait_window "ゾプテラン")
start_window_manager openbox
script_cleanup() { stop_window_manager; }
retry 5 settled "$main" || fail "openbox did not frame the main window"
open_settings "$main" activate_window
retry 5 settled "$settei" || fail "openbox did not frame the settings window"
read -r l t r b <<<"$(frame_rect "$settei")"
((l >= 0 && t >= 0 && r <= screen_width && b <= screen_height)) ||
  fail "the settings window's frame $l,$t..$r,$b runs off the ${screen_width}x$screen_height screen"
echo "settings window framed whole at $l,$t..$r,$b: ok"
