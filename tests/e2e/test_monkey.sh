#!/usr/bin/env bash
# The keyboard monkey: the real program on a pseudo-terminal under seeded
# random keys, Alt letters, function keys, mouse reports, pastes and resizes,
# for a few seeds of 20 seconds each. No crash, no sanitizer report, no stall,
# and every tournament file it saved reads back (see monkey.py).
source "$(dirname "$0")/lib.sh" "$@"

command -v python3 >/dev/null 2>&1 || { echo "SKIP: python3 is not installed"; exit 0; }
SECONDS_PER_SEED=${MONKEY_SECONDS:-20}
started=$(date +%s)
for seed in 11 23 37; do
    python3 "$(dirname "$0")/monkey.py" "$BIN" "$FIXTURES" "$E2E_DIR/seed-$seed" "$seed" "$SECONDS_PER_SEED" ||
        fail "the monkey found a fault with seed $seed"
done
# Files the dialogs may have saved where anybody may write: read back, then removed.
for stray in $(find /tmp /var/tmp /dev/shm -maxdepth 1 -iname '*.glf' -user nobody -newermt "@$started" 2>/dev/null); do
    "$BIN" report low-net "$stray" > /dev/null 2>&1
    status=$?
    rm -f "$stray"
    [ "$status" -le 1 ] || fail "$stray does not read back (status $status)"
done
pass
