#!/usr/bin/env bash
# The files the package is made of name neither the source folder nor the
# build folder, so that two checkouts in two folders build the same bytes.
# Read as bytes, the program's debug information included.
# Usage: no_build_path.sh SOURCE_FOLDER BUILD_FOLDER FILE...
set -euo pipefail
(($# > 2)) || { echo "usage: $0 SOURCE_FOLDER BUILD_FOLDER FILE..." >&2; exit 2; }
source_folder=$1 build_folder=$2
shift 2
status=0
for file in "$@"; do
  [[ -s "$file" ]] || { echo "FAIL: $file is missing or empty" >&2; status=1; continue; }
  for folder in "$source_folder" "$build_folder"; do
    count=$({ grep -a -o -F -- "$folder/" "$file" || true; } | wc -l)
    if ((count > 0)); then
      echo "FAIL: $file names $folder $count times" >&2
      status=1
    fi
  done
done
((status == 0)) && echo "no build path in $# files"
exit "$status"
