#!/usr/bin/env bash
# The configure's check of the link arrows finds the project's targets in a
# source folder of any name: package builders unpack into folders such as
# zopteran-1.0+dfsg, and developers keep checkouts under c++/. A small
# project in such a folder, with one library under src/, is configured with
# a map that draws it (the configure passes) and with one that leaves it out
# (the configure stops, naming it).
# Usage: source_folder_name.sh CMAKE SOURCE_FOLDER
set -euo pipefail
(($# == 2)) || { echo "usage: $0 CMAKE SOURCE_FOLDER" >&2; exit 2; }
cmake=$1 source_folder=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# project folder name | map drawn | what the configure must do
cases=(
  "plain|probe_lib|pass"
  "zopteran-1.0+dfsg|probe_lib|pass"
  "c++ [copy] (2)|probe_lib|pass"
  "zopteran-1.0+dfsg|other_lib|fail"
  "c++ [copy] (2)|other_lib|fail"
)
status=0
for row in "${cases[@]}"; do
  IFS='|' read -r name drawn expected <<<"$row"
  project="$work/$name/project"
  rm -rf "$project"
  mkdir -p "$project/src"
  cat >"$project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(probe LANGUAGES NONE)
set(ZOPTERAN_BUILD_UI ON)
include("$source_folder/cmake/ZopteranArrowCheck.cmake")
add_subdirectory(src)
zopteran_check_arrows(\${PROJECT_SOURCE_DIR}/map.md)
CMAKE
  echo 'add_library(probe_lib INTERFACE)' >"$project/src/CMakeLists.txt"
  printf '%s\n' '<!-- link arrows: begin -->' '| library or program | links |' '|---|---|' \
    "| \`$drawn\` | |" '<!-- link arrows: end -->' >"$project/map.md"
  result=pass
  log=$("$cmake" -S "$project" -B "$project/build" 2>&1) || result=fail
  if [[ $result != "$expected" ]]; then
    echo "FAIL: in \"$name\" with $drawn drawn the configure should $expected:" >&2
    echo "$log" >&2
    status=1
  elif [[ $expected == fail ]] && ! grep -q "probe_lib has no row" <<<"$log"; then
    echo "FAIL: in \"$name\" the configure failed without naming probe_lib:" >&2
    echo "$log" >&2
    status=1
  fi
done
((status == 0)) && echo "the arrow check ran as it should in ${#cases[@]} folders"
exit "$status"
