#!/usr/bin/env bash
# Short fuzzing run of the tournament file reader in CI: builds the fuzz preset
# and runs the reader's fuzzer for about a minute (FUZZ_SECONDS) from a copy of
# the seed corpus. A crash fails the run; its input is kept in fuzz/corpus-work/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzzers

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$work/artifacts"
cp fuzz/corpus/* "$work/corpus/"

status=0
./build-fuzz/fuzz/fuzz_glf_reader -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" </dev/null || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/artifacts")" ]; then
    mkdir -p fuzz/corpus-work
    cp -r "$work/artifacts/." fuzz/corpus-work/ 2>/dev/null || true
    echo "fuzz: the file reader failed (exit $status); inputs kept in fuzz/corpus-work/" >&2
    exit 1
fi
echo "fuzz: the file reader survived ${seconds} s"
