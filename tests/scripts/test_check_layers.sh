#!/usr/bin/env bash
# scripts/check-layers: the repository passes; a copy of it with a wrong include
# in each direction that matters fails and names each file and line.
set -euo pipefail

repo=${1:?usage: test_check_layers.sh REPOSITORY}
check=$repo/scripts/check-layers
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$check" "$repo" >"$scratch/out" || fail "the repository has wrong includes: $(cat "$scratch/out")"

# A small tree of its own: one file per layer, each with allowed includes.
tree=$scratch/tree
mkdir -p "$tree/src"/{text,os,core,reports,tui/ncurses,forms,app}
printf '#include <string>\n' >"$tree/src/text/cp437.h"
printf '#include "text/cp437.h"\n#include "os/unique_fd.h"\n' >"$tree/src/core/glf.h"
printf '#include "core/glf.h"\n' >"$tree/src/reports/reports.h"
printf '#include "text/cp437.h"\n' >"$tree/src/tui/app.h"
printf '#include "tui/app.h"\n#include "tui/ncurses/keys.h"\n' >"$tree/src/tui/ncurses/terminal.cpp"
printf '#include "tui/app.h"\n#include "reports/reports.h"\n' >"$tree/src/forms/forms.h"
printf '#include "forms/forms.h"\n#include "tui/ncurses/terminal.h"\n' >"$tree/src/app/main.cpp"
"$check" "$tree" >"$scratch/out" || fail "allowed includes refused: $(cat "$scratch/out")"

# Wrong directions: FILE:LINE: for each, and a failing status.
printf '// up a layer\n#include "core/glf.h"\n' >"$tree/src/text/bad.cpp"
printf '#include "text/cp437.h"\n#include "tui/ncurses/terminal.h"\n' >"$tree/src/tui/bad.h"
printf '#include "forms/forms.h"\n' >"$tree/src/reports/bad.cpp"
if "$check" "$tree" >"$scratch/out"; then fail "wrong includes passed"; fi
expected=(
  'src/reports/bad.cpp:1: reports may not include "forms/forms.h"'
  'src/text/bad.cpp:2: text may not include "core/glf.h"'
  'src/tui/bad.h:2: tui may not include "tui/ncurses/terminal.h"'
)
for line in "${expected[@]}"; do
  grep -qF "$line" "$scratch/out" || fail "missing: $line in: $(cat "$scratch/out")"
done
[ "$(wc -l <"$scratch/out")" -eq ${#expected[@]} ] || fail "extra findings: $(cat "$scratch/out")"

# A folder nobody placed in the table is reported rather than let through.
rm "$tree"/src/*/bad.* 
mkdir -p "$tree/src/extra"
printf '#include "text/cp437.h"\n' >"$tree/src/extra/x.cpp"
if "$check" "$tree" >"$scratch/out"; then fail "an unknown folder passed"; fi
grep -qF "src/extra/x.cpp:1: folder 'extra' is not a known layer" "$scratch/out" || fail "$(cat "$scratch/out")"

echo "check-layers: ok"
