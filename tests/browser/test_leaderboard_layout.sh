#!/usr/bin/env bash
# The live leaderboard of a full field (make_field.py) in headless chromium:
# every table on a phone and a laptop, the page printed on A4 and Letter, and
# /tv paging through every golfer at 1920x1080 and 1280x720. Skips (status
# 77) where chromium, node, python3 or the test's node packages are missing.
set -euo pipefail

BIN=${1:?usage: test_leaderboard_layout.sh PROGRAM}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/require.sh"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/brambleton-board.XXXXXX")
SERVE_PID=
trap '[ -z "$SERVE_PID" ] || kill "$SERVE_PID" 2>/dev/null; rm -rf "$WORK"' EXIT

python3 "$HERE/make_field.py" "$WORK/FIELD.GLF"
"$BIN" serve "$WORK/FIELD.GLF" --listen 127.0.0.1:0 > "$WORK/serve.out" 2> "$WORK/serve.err" &
SERVE_PID=$!
URL=
for ((i = 0; i < 100; ++i)); do
    URL=$(sed -n 's/^Leaderboard: //p' "$WORK/serve.out")
    [ -z "$URL" ] || break
    sleep 0.1
done
[ -n "$URL" ] || { echo "FAIL: serve named no address: $(cat "$WORK/serve.out" "$WORK/serve.err")" >&2; exit 1; }

cd "$HERE/.."
timeout 170 node "$HERE/leaderboard_layout.mjs" "$CHROMIUM" "$WORK" "$URL"
