#!/usr/bin/env bash
# Every kind of report as a web page in headless chromium, checked against its
# CSV read back with Python's csv module. Skips (status 77) where chromium,
# node, python3 or the test's node packages are missing.
set -euo pipefail

BIN=${1:?usage: test_html_pages.sh PROGRAM FIXTURES}
FIXTURES=${2:?usage: test_html_pages.sh PROGRAM FIXTURES}
HERE=$(cd "$(dirname "$0")" && pwd)
CHROMIUM=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}

skip() { echo "SKIP: $*"; exit 77; }
[ -n "$CHROMIUM" ] || skip "chromium is not installed (scripts/install-deps installs it)"
command -v node >/dev/null || skip "node is not installed"
command -v python3 >/dev/null || skip "python3 is not installed"
[ -d "$HERE/../node_modules/puppeteer-core" ] || skip "puppeteer-core is not installed (run scripts/install-deps)"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/brambleton-html.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# name: report arguments. The fixture's names hold markup, a comma and
# code page 437 letters; the Callaway golfer makes Best Ball take a flight.
reports=(
    "low-gross:low-gross"
    "low-net:low-net"
    "team-low-gross:team-low-gross"
    "team-low-net:team-low-net --flight 1"
    "best-ball:best-ball --flight 2"
    "skins-fixed:skins-fixed"
    "skins-carryover:skins-carryover --flight 1"
)
names=()
for entry in "${reports[@]}"; do
    name=${entry%%:*}
    read -r -a words <<<"${entry#*:}"
    kind=${words[0]}
    "$BIN" report "$kind" "$FIXTURES/export_markup.GLF" "${words[@]:1}" --format html --output "$WORK/$name.html"
    "$BIN" report "$kind" "$FIXTURES/export_markup.GLF" "${words[@]:1}" --format csv --output "$WORK/$name.csv"
    python3 - "$WORK/$name.csv" "$WORK/$name.json" <<'PY'
import csv, json, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f, strict=True))
with open(sys.argv[2], "w", encoding="utf-8") as f:
    json.dump(rows, f)
PY
    names+=("$name")
done

# The name full of markup arrives in the CSV exactly as typed.
grep -qF "<b>Al</b> & 'Co'" "$WORK/low-net.json" || { echo "FAIL: the markup name is not in the CSV" >&2; exit 1; }

cd "$HERE/.."
timeout 120 node "$HERE/check_pages.mjs" "$CHROMIUM" "$WORK" "${names[@]}"
