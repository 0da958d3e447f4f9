#!/usr/bin/env bash
# man/brambleton.1 renders without a warning and names every command of the
# command line and every report kind it takes, each as a word of its own.
set -euo pipefail

repo=${1:?usage: test_man_page.sh REPOSITORY}
page=$repo/man/brambleton.1

fail() { echo "FAIL: $*" >&2; exit 1; }

command -v man >/dev/null || { echo "SKIP: man is not installed"; exit 0; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

MANWIDTH=200 man --warnings --nh --nj -l "$page" >"$scratch/page" 2>"$scratch/warnings"
[ ! -s "$scratch/warnings" ] || fail "man warns: $(cat "$scratch/warnings")"
col -b <"$scratch/page" >"$scratch/text"
sed -n '/^SYNOPSIS/,/^DESCRIPTION/p' "$scratch/text" >"$scratch/synopsis"

kinds=$(sed -n 's/^ *\.name = "\([a-z-]*\)",$/\1/p' "$repo/src/reports/kinds.h")
commands=$(sed -n 's/^ *{"\([a-z]*\)", CommandLine::Action::.*/\1/p' "$repo/src/app/command_line.cpp")
[ "$(wc -w <<<"$kinds")" -ge 10 ] || fail "report kinds not found in src/reports/kinds.h"
[ "$(wc -w <<<"$commands")" -ge 5 ] || fail "commands not found in src/app/command_line.cpp"

for kind in $kinds; do
  grep -Eq "(^|[ ,])$kind([ ,.]|$)" "$scratch/text" || fail "the manual page does not name the report kind $kind"
done
for command in $commands; do
  grep -Eq "^ +brambleton $command( |$)" "$scratch/synopsis" || fail "the manual page's synopsis lacks brambleton $command"
done

echo "manual page: ok"
