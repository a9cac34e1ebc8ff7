#!/usr/bin/env bash
# First start in an empty program folder: the settings file appears with its
# 44 keys in order, a typed size changes the results, Alt+Q saves and ends.
source "$(dirname "$0")/e2e_lib.sh"
make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"

start_program
main=$(wait_window "ゾプテラン")
[[ -f "$ini" ]] || fail "no settings file after start-up"

expected_keys=(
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
[[ "${got_keys[*]}" == "${expected_keys[*]}" ]] ||
  fail "keys in the new file: ${got_keys[*]}"
[[ $(grep -c '=' "$ini") -eq 44 ]] || fail "the new file does not hold 44 keys"
[[ $(ini_value "$ini" RYOUKIN Top) == 4635 && $(ini_value "$ini" RYOUKIN Left) == 1710 ]] ||
  fail "design position not stored"

# The main window's picture and its colours: the client area is the last
# 199 rows, below the menu bar.
screenshot "$main" main_window
shot="$ARTIFACTS/main_window.png"
top=$((SHOT_HEIGHT - 199))
expect_pixel "$shot" 154 $((top + 60)) "255,255,128" "window background"
expect_pixel "$shot" 142 $((top + 63)) "0,255,255" "Frame6"
expect_pixel "$shot" 296 $((top + 63)) "0,255,255" "Frame1"
expect_pixel "$shot" 22 $((top + 166)) "0,255,0" "Frame5"
expect_pixel "$shot" 236 $((top + 190)) "192,192,192" "Frame2"
expect_pixel "$shot" 72 $((top + 49)) "255,255,128" "JikanTei"

# FileSize has the focus: a new size and Enter change the results.
focus_window "$main"
results_before=$(convert "$shot" -crop "85x22+62+$((top + 39))" +repage ppm:- | md5sum)
xdotool type --delay 50 "500000"
xdotool key Return
screenshot "$main" main_window_after_enter
results_after=$(convert "$ARTIFACTS/main_window_after_enter.png" \
  -crop "85x22+62+$((top + 39))" +repage ppm:- | md5sum)
[[ "$results_before" != "$results_after" ]] || fail "the results did not change after Enter"

# 終了 by its access key: saved, and the process is gone.
xdotool key alt+q
wait_exit
[[ $PROGRAM_STATUS -eq 0 ]] || fail "exit status $PROGRAM_STATUS"
[[ $(ini_value "$ini" RYOUKIN FileSize) == 500000 ]] || fail "the typed size was not saved"
echo "first start: ok"
