#!/usr/bin/env bash
# A value pasted with line breaks, as a spreadsheet cell ("2000\n") or two
# terminal lines ("12\n34") come, reaches FileSize as its first line: Ctrl+V,
# Enter calculates that size without a message, 結果をコピー shows it, and
# the settings file keeps it at the exit. xclip offers the clipboard.
source "$(dirname "$0")/lib/e2e.sh"
command -v xclip >/dev/null || fail "no xclip (Debian package xclip)"

make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
# KB and 別時刻 14:30, so the results do not hang on the clock.
write_typed_time_ini "$ini" 0

# xclip in the foreground serves the clipboard until another program takes
# it (the program's 結果をコピー does), or until the script ends it.
CLIPBOARD_PID=""
end_clipboard_offer() {
  [[ -z $CLIPBOARD_PID ]] || kill "$CLIPBOARD_PID" 2>/dev/null || true
  CLIPBOARD_PID=""
}
script_cleanup() { end_clipboard_offer; }
offer_clipboard() {  # printf format of the text
  end_clipboard_offer
  # shellcheck disable=SC2059
  printf "$1" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  CLIPBOARD_PID=$!
  # shellcheck disable=SC2059
  clipboard_offers() { cmp -s <(xclip -o -selection clipboard 2>/dev/null) <(printf "$1"); }
  retry 5 clipboard_offers "$1" || fail "xclip does not offer the text"
}

paste_and_calculate() {  # clipboard (printf format), size kept, low-speed total, high-speed total
  start_program
  main=$(wait_window "ゾプテラン")
  offer_clipboard "$1"
  # FileSize has the focus at start with its text selected: the paste replaces it.
  focus_window "$main"
  xdotool key ctrl+v Return
  copy_results_expect "転送ファイル容量: $2 KB"
  copy=$(xclip -o -selection clipboard)
  grep -qxF "低速回線 トータル料金(円): $3" <<<"$copy" || fail "the copy is: $copy"
  grep -qxF "高速回線 トータル料金(円): $4" <<<"$copy" || fail "the copy is: $copy"
  quit_program "$main"
  [[ $(ini_value "$ini" RYOUKIN FileSize) == "$2" ]] ||
    fail "FileSize is stored as $(ini_value "$ini" RYOUKIN FileSize)"
  # Every line a section or a key: no second line of a value.
  [[ $(grep -c '^FileSize=' "$ini") -eq 1 ]] || fail "FileSize lines: $(grep -a FileSize "$ini")"
  ! grep -qav -e '=' -e '^\[' -e '^\r\?$' "$ini" || fail "a stray line: $(cat -A "$ini")"
}

paste_and_calculate '2000\n' 2000 2180 1285
paste_and_calculate '12\n34' 12 30 35
echo "pasted line break: ok"
