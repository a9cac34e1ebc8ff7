#!/usr/bin/env bash
# The built help file's about topic: reached from the table of contents of
# the general topic, naming this release, the licence, where the settings
# are kept and where to report a fault, with nothing left unconfigured.
# Usage: help_about_topic.sh HELP_FILE VERSION HOMEPAGE
set -euo pipefail
help=$1 version=$2 homepage=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
[[ -f "$help" ]] || fail "no help file $help"
# The about topic: from its heading to the end of the file.
about=$(sed -n '/<h2><a name="about">/,$p' "$help")
[[ -n "$about" ]] || fail "no about topic"
grep -q '<h2><a name="about">このソフトについて</a></h2>' <<<"$about" || fail "about heading"
# The contents list of topic 1000 comes before the topic 4000 heading. (Not
# sed piped into grep -q: grep ends at its first match, and under pipefail
# the SIGPIPE of a sed still writing the rest fails the check, now and then.)
contents=$(sed -n '/<a name="1000">/,/<a name="4000">/p' "$help")
grep -q '<li><a href="#about">' <<<"$contents" ||
  fail "the general topic's contents do not lead to the about topic"
# The about window sends the user to the heading 不具合の報告.
for text in "バージョン $version" "MIT ライセンス" "ZOPTERAN.INI" ".config/zopteran/ZOPTERAN.INI" \
  "<h3>不具合の報告</h3>" "$homepage/issues" "zopteran --version"; do
  grep -qF -- "$text" <<<"$about" || fail "the about topic lacks '$text'"
done
! grep -n '@[A-Z_]*@' "$help" || fail "unconfigured placeholders in the help file"
echo "help about topic: ok"
