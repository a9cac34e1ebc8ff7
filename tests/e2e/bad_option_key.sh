#!/usr/bin/env bash
# A settings file whose option key reads "yes": the program still starts, and
# the tariffs stored after that key survive the run.
source "$(dirname "$0")/lib/e2e.sh"
make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
printf '%s\r\n' "[RYOUKIN]" "Top=1500" "Left=1500" "FileSize=77" "UnitOption(0)=yes" \
  "UnitOption(1)=True" "[SETTEI]" "TeisokuHirumaRyoukin=11" "DenwaKijyunRyoukin=12" \
  "HostYakanSyuuryouFun=30" >"$ini"

start_program
main=$(wait_window "ゾプテラン")
quit_program "$main"
for pair in "RYOUKIN FileSize 77" "SETTEI TeisokuHirumaRyoukin 11" \
  "SETTEI DenwaKijyunRyoukin 12" "SETTEI HostYakanSyuuryouFun 30"; do
  read -r section key want <<<"$pair"
  got=$(ini_value "$ini" "$section" "$key")
  [[ "$got" == "$want" ]] || fail "$key is '$got' after the run, expected '$want'"
done
echo "bad option key: ok"
