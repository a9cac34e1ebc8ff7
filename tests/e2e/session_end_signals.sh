#!/usr/bin/env bash
# The end of the desktop session as signals bring it (a system shutdown, a
# service stop, a closed terminal, Ctrl+C): each of TERM, HUP and INT ends the
# real program through its own shutdown, with status 0 within a few seconds.
# With the main window in front its edit is saved; with the settings window
# open, a tariff typed but not kept with 記憶 never reaches the file.
source "$(dirname "$0")/lib/e2e.sh"
command -v xclip >/dev/null || fail "no xclip (Debian package xclip)"

# As a desktop starts it: a shell's background job would have SIGINT ignored,
# and the program leaves an ignored signal ignored.
start_in_foreground_dispositions() {
  ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb \
    env --default-signal=INT,HUP,TERM "$PROGRAM_FOLDER/zopteran" \
    >"$PROGRAM_FOLDER/stdout.log" 2>&1 &
  PROGRAM_PID=$!
  program_started
}

# Sends the signal and waits for the end; fails unless the program ended by
# itself with status 0.
end_by() {
  local signal=$1
  kill -s "$signal" "$PROGRAM_PID"
  retry 10 program_ended || fail "SIG$signal: the program still runs after 10 s"
  wait_exit
  ((PROGRAM_STATUS == 0)) || fail "SIG$signal: exit status $PROGRAM_STATUS"
}

# Painted: a pixel of the window's own background (the main window's below
# its menu bar, the settings window's at its corner).
main_painted() {
  main_window_shows "$main" "session_end_${signal}_main_painted" \
    "154 60 255,255,128 window background"
}
settei_painted() {
  screenshot "$settei" "session_end_${signal}_settei_painted"
  pixels_hold "$ARTIFACTS/session_end_${signal}_settei_painted.png" 0 "1 1 128,128,128 window"
}

# A picture of the window's client area: the check that typing reached it.
picture_of() {
  screenshot "$1" "$2"
  picture_hash "$ARTIFACTS/$2.png"
}

for signal in TERM HUP INT; do
  # The main window in front: the typed size is saved as 終了 would save it.
  make_program_folder
  ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
  start_in_foreground_dispositions
  main=$(wait_window "ゾプテラン")
  [[ -f "$ini" ]] || fail "no settings file after start-up"
  focus_window "$main"
  retry 5 main_painted || fail "SIG$signal: the main window was not painted"
  wait_still "$main" "session_end_${signal}_main_before"
  before=$(picture_of "$main" "session_end_${signal}_main_before")
  xdotool type --delay 50 "43210"
  typed() { [[ $(picture_of "$main" "session_end_${signal}_main_typed") != "$before" ]]; }
  retry 5 typed || fail "SIG$signal: nothing was typed"
  end_by "$signal"
  [[ $(ini_value "$ini" RYOUKIN FileSize) == 43210 ]] ||
    fail "SIG$signal: the typed size was not saved: $(ini_value "$ini" RYOUKIN FileSize)"
  expect_all_keys "$ini"
  rm -rf "$PROGRAM_FOLDER"

  # The settings window open, a tariff typed into its first field and not
  # kept: the file keeps the stored value, and the window does not hold the end.
  make_program_folder
  ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
  start_in_foreground_dispositions
  main=$(wait_window "ゾプテラン")
  open_settings "$main"
  focus_window "$settei"
  retry 5 settei_painted || fail "SIG$signal: the settings window was not painted"
  wait_still "$settei" "session_end_${signal}_settei_before"
  before=$(picture_of "$settei" "session_end_${signal}_settei_before")
  xdotool key ctrl+a
  xdotool type --delay 50 "99"
  typed() { [[ $(picture_of "$settei" "session_end_${signal}_settei_typed") != "$before" ]]; }
  retry 5 typed || fail "SIG$signal: the settings field did not change"
  # The picture may change with the text cursor's blink alone: the field's
  # own text, copied, tells that the typing reached it.
  field_holds_typed() {
    xdotool key ctrl+a ctrl+c
    [[ $(xclip -o -selection clipboard 2>/dev/null) == 99 ]]
  }
  retry 5 field_holds_typed || fail "SIG$signal: the settings field does not hold the typed 99"
  [[ $(ini_value "$ini" SETTEI TeisokuHirumaRyoukin) == 10 ]] || fail "SIG$signal: saved too early"
  end_by "$signal"
  [[ $(ini_value "$ini" SETTEI TeisokuHirumaRyoukin) == 10 ]] ||
    fail "SIG$signal: an unconfirmed tariff was saved: $(ini_value "$ini" SETTEI TeisokuHirumaRyoukin)"
  expect_all_keys "$ini"
  rm -rf "$PROGRAM_FOLDER"
done
echo "session end by signals: ok"
