#!/usr/bin/env bash
# Every kind of report as a web page in headless chromium, checked against its
# CSV read back with Python's csv module, on phones and a laptop and printed on
# A4 and Letter. The kinds are those the program's usage names, each for all
# golfers and for each flight of a full field (make_field.py). Skips (status 77) where chromium,
# node, python3 or the test's node packages are missing.
set -euo pipefail

BIN=${1:?usage: test_html_pages.sh PROGRAM FIXTURES}
FIXTURES=${2:?usage: test_html_pages.sh PROGRAM FIXTURES}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/require.sh"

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
# The kinds as `report`'s usage lists them: "  KIND  a, b,", continued on
# lines indented deeper, up to "or z".
mapfile -t kinds < <("$BIN" report --help 2>&1 >/dev/null |
    awk '$1 == "KIND" { on = 1; sub(/^ *KIND/, ""); print; next } on && /^        / { print; next } { on = 0 }' |
    tr ', ' '\n\n' | grep -v -e '^$' -e '^or$')
[ "${#kinds[@]}" -ge 10 ] || { echo "FAIL: report's usage lists the kinds ${kinds[*]}" >&2; exit 1; }
python3 "$HERE/make_field.py" "$WORK/FIELD.GLF"
for kind in "${kinds[@]}"; do
    [[ $kind =~ ^[a-z-]+$ ]] || { echo "FAIL: '$kind' is no kind" >&2; exit 1; }
    for flight in all 1 2; do
        words=("$kind")
        [ "$flight" = all ] || words+=(--flight "$flight")
        reports+=("field-$kind-$flight:${words[*]}:FIELD.GLF")
    done
done

names=()
for entry in "${reports[@]}"; do
    IFS=: read -r name arguments file <<<"$entry"
    read -r -a words <<<"$arguments"
    kind=${words[0]}
    glf=${file:+$WORK/$file}
    glf=${glf:-$FIXTURES/export_markup.GLF}
    "$BIN" report "$kind" "$glf" "${words[@]:1}" --format html --output "$WORK/$name.html"
    "$BIN" report "$kind" "$glf" "${words[@]:1}" --format csv --output "$WORK/$name.csv"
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
timeout 170 node "$HERE/check_pages.mjs" "$CHROMIUM" "$WORK" "${names[@]}"
