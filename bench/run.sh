#!/usr/bin/env bash
# Runs every benchmark of the bench build: each executable bench_* in
# build-bench/bench/ (BENCH_DIR to look elsewhere). Builds nothing itself
# (make bench builds first). Arguments go to every benchmark, e.g.
# --benchmark_filter=Parse or --benchmark_format=json.
set -euo pipefail
cd "$(dirname "$0")/.."

dir="${BENCH_DIR:-build-bench/bench}"
found=0
for bench in "$dir"/bench_*; do
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    found=1
    echo "== $(basename "$bench")"
    "$bench" "$@" </dev/null
done
if [ "$found" -eq 0 ]; then
    echo "bench: no benchmarks in $dir (make bench builds them)" >&2
    exit 1
fi
