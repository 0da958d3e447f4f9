#!/usr/bin/env bash
# A run that ends without File > Exit (the terminal hangs up) keeps unsaved
# changes in a recovery file beside the tournament and leaves the file itself
# alone; without changes nothing is written.
source "$(dirname "$0")/lib.sh" "$@"

cp "$FIXTURES/two_golfers.GLF" "$E2E_DIR/SPRING.GLF"
original=$(od -An -tx1 "$E2E_DIR/SPRING.GLF")

# ---- No changes: a hang-up writes nothing ----
open_tournament "$E2E_DIR/SPRING.GLF"
kill -HUP "$(program_pid)"
expect_eq "exit status after SIGHUP" 129 "$(exit_status)"
[ -e "$E2E_DIR/SPRING-recovered.GLF" ] && fail "a recovery file was written without changes"

# ---- A golfer deleted, then the terminal hangs up ----
open_tournament "$E2E_DIR/SPRING.GLF"
send_key M-d
wait_for "Delete Alice Fairway?"
send_key Enter
wait_gone "Delete Alice Fairway?"
kill -HUP "$(program_pid)"
expect_eq "exit status after SIGHUP" 129 "$(exit_status)"
wait_for "unsaved changes were kept in"
[ -f "$E2E_DIR/SPRING-recovered.GLF" ] || fail "no recovery file"
grep -q '^"deleted",' "$E2E_DIR/SPRING-recovered.GLF" || fail "the recovery file lacks the deletion"
expect_eq "the tournament's own file" "$original" "$(od -An -tx1 "$E2E_DIR/SPRING.GLF")"
expect_terminal_restored

pass
