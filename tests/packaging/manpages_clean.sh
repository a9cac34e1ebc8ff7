#!/usr/bin/env bash
# Each manual page renders without a single warning from man and groff, the
# way lintian reads it (UTF-8, 80 columns), and has the sections a reader
# looks for.
# Usage: manpages_clean.sh PAGE...
set -euo pipefail
(($# > 0)) || { echo "usage: $0 PAGE..." >&2; exit 2; }
status=0
for page in "$@"; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || true
  if [[ -n "$warnings" ]]; then
    echo "FAIL: $page: $warnings" >&2
    status=1
  fi
  # NAME is what mandb indexes for man -k and apropos.
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
  for option in --help --version; do
    grep -q -- "$option" <<<"$text" || { echo "FAIL: $page does not name $option" >&2; status=1; }
  done
  grep -q 'ZOPTERAN.INI' <<<"$text" || { echo "FAIL: $page names no settings file" >&2; status=1; }
  grep -q '^zopteran \\- ' "$page" || { echo "FAIL: $page has no NAME line for mandb" >&2; status=1; }
  # Japanese has no blank after 、 or 。; a line break of a filled paragraph
  # in the source would put one there.
  if grep -nE '[、。] ' <<<"$text" >&2; then
    echo "FAIL: $page has a blank after 、 or 。 (lines above)" >&2
    status=1
  fi
done
((status == 0)) && echo "manual pages: ok ($#)"
exit $status
