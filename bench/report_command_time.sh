#!/usr/bin/env bash
# Wall time of `brambleton report KIND FILE` on a 200-golfer tournament file
# against `cat` of the same file: each run RUNS times (default 300), mean per
# run in milliseconds, and the ratio. Uses hyperfine when it is installed.
#   bench/report_command_time.sh [BINARY] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build-bench/brambleton}"
runs="${2:-300}"
[ -x "$binary" ] || { echo "report_command_time: no program at $binary" >&2; exit 1; }

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
file="$dir/big.GLF"
# 200 golfers, 50 teams of four, five flights, every seventh golfer deleted.
python3 - "$file" <<'PY'
import sys
lines = ['200,"Brambleton Club Championship","    10.00"']
lines += ['"%s"' % d for d in ["Championship", "First Flight", "Second Flight", "Seniors", "Ladies", "", "", "", "", ""]]
lines += [str(h) for h in [7, 15, 3, 11, 1, 17, 9, 13, 5, 8, 16, 4, 12, 2, 18, 10, 14, 6]]
par = [4, 5, 3, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4]
for g in range(1, 201):
    deleted = g % 7 == 0
    name = "deleted" if deleted else "Golfer Number %03d" % g
    lines.append('"%s",%d,%d,%d,%d' % (name, (g * 7) % 37, 199 if deleted else (g + 3) // 4, 1 + g % 5, g % 3 % 2))
    lines += [str(par[h] - 1 + (g * 31 + h * 17) % 5) for h in range(18)]
lines += ["2", "9", "15"]
open(sys.argv[1], "w", newline="").write("\r\n".join(lines) + "\r\n")
PY

if command -v hyperfine >/dev/null; then
    hyperfine --warmup 20 --runs "$runs" -N "cat $file" \
        "$binary report low-gross $file" "$binary report team-low-net $file" "$binary report best-ball $file"
    exit 0
fi

# Mean wall time of one run of the command, in milliseconds.
mean_ms() {
    local start end
    for _ in 1 2 3 4 5 6 7 8 9 10; do "$@" >/dev/null 2>&1 || true; done
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1 || true; done
    end=$(date +%s%N)
    echo "scale=3; ($end - $start) / $runs / 1000000" | bc
}

cat_ms=$(mean_ms cat "$file")
printf '%-16s %8s ms\n' "cat" "$cat_ms"
for kind in low-gross low-net team-low-gross team-low-net best-ball skins-fixed skins-carryover; do
    ms=$(mean_ms "$binary" report "$kind" "$file")
    printf '%-16s %8s ms  %5s x cat\n' "$kind" "$ms" "$(echo "scale=2; $ms / $cat_ms" | bc)"
done
