#!/usr/bin/env bash
# appstream-util's strict checks (caption lengths, translations, contacts) on
# the AppStream data. Debian 12's appstream-util 0.8 predates the <developer>
# element, which appstreamcli checks instead, so only that element is left
# out of this run.
# Usage: appstream_strict.sh METAINFO
set -euo pipefail
metainfo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The validator goes by the file name's ending.
copy="$work/$(basename "$metainfo")"
sed '/<developer id=/,/<\/developer>/d' "$metainfo" >"$copy"
grep -q '<developer_name>' "$copy" || { echo "FAIL: no developer_name either" >&2; exit 1; }
appstream-util validate-strict --nonet "$copy"
