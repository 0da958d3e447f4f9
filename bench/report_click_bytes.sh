#!/usr/bin/env bash
# Bytes the program writes to its terminal for a click on a Reports menu item,
# and how soon, with a tournament of 200 golfers open: measured with
# bench/terminal_bytes.py under an 80 x 25 pseudo-terminal. The row of the
# final Enter (the click on " >> All Golfers") is the figure; its goal is
# under 10 ms to the last byte, and no more bytes than the cells the report
# window changes (bench_report_window reports those as changed_cells).
# Builds nothing; measure a release build, e.g.
#   bench/report_click_bytes.sh build-release/brambleton
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/brambleton}
[ -x "$program" ] || { echo "report_click_bytes: no program at $program" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# 200 golfers in two flights and 40 teams, every hole scored, hole handicaps
# 1..18, no Callaway golfer: every report can be built.
python3 - "$tmp/two_hundred.GLF" <<'PY'
import sys
lines = ['200,"Brambleton Two Hundred","5.00"', '"Men"', '"Ladies"'] + ['""'] * 8
lines += [str(h) for h in range(1, 19)]
for g in range(1, 201):
    lines.append(f'"Golfer {g}",{g % 30},{1 + g % 40},{1 + g % 2},0')
    lines += [str(3 + (g * 7 + h * 3) % 5) for h in range(18)]
lines += ["-1", "-1", "-1"]
with open(sys.argv[1], "w", newline="") as f:
    f.write("".join(line + "\r\n" for line in lines))
PY

# Enter closes the tips; Alt+R and the letters open the report's flight
# submenu; two Downs reach " >> All Golfers"; Enter clicks it; Escape leaves
# the report window again.
for report in "Low Net:text:n" "Low Gross:text:g" "Team Low Net:text:t text:n" "Best Ball:text:t text:b" \
    "Skins Carryover:text:s text:c"; do
    name=${report%%:*}
    letters=${report#*:}   # terminal_bytes.py steps
    echo "== $name, all 200 golfers"
    python3 bench/terminal_bytes.py --runs 0 --arg "$tmp/two_hundred.GLF" "$program" \
        Enter M-r $letters Down Down Enter Escape
done
