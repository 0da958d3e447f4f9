#!/usr/bin/env bash
# A run that ends without File > Exit (the terminal hangs up) keeps unsaved
# changes in a recovery file beside the tournament and leaves the file itself
# alone; without changes nothing is written. A second hang-up takes the next
# free name, and a directory that cannot be written sends the changes to the
# user's state directory.
source "$(dirname "$0")/lib.sh" "$@"
e2e_require pgrep procps

cp "$FIXTURES/two_golfers.GLF" "$E2E_DIR/SPRING.GLF"
original=$(od -An -tx1 "$E2E_DIR/SPRING.GLF")

# delete_first_golfer_and_hang_up : in the golfer list.
delete_first_golfer_and_hang_up() {
    send_key M-d
    wait_for "Delete Alice Fairway?"
    send_key Enter
    wait_gone "Delete Alice Fairway?"
    kill -HUP "$(program_pid)"
    expect_eq "exit status after SIGHUP" 129 "$(exit_status)"
}

# ---- No changes: a hang-up writes nothing ----
open_tournament "$E2E_DIR/SPRING.GLF"
kill -HUP "$(program_pid)"
expect_eq "exit status after SIGHUP" 129 "$(exit_status)"
[ -e "$E2E_DIR/SPRING-recovered.GLF" ] && fail "a recovery file was written without changes"

# ---- A golfer deleted, then the terminal hangs up ----
open_tournament "$E2E_DIR/SPRING.GLF"
delete_first_golfer_and_hang_up
wait_for "unsaved changes were kept in"
[ -f "$E2E_DIR/SPRING-recovered.GLF" ] || fail "no recovery file"
grep -q '^"deleted",' "$E2E_DIR/SPRING-recovered.GLF" || fail "the recovery file lacks the deletion"
expect_eq "the tournament's own file" "$original" "$(od -An -tx1 "$E2E_DIR/SPRING.GLF")"
expect_terminal_restored

# ---- A second hang-up keeps the first one's file ----
first=$(od -An -tx1 "$E2E_DIR/SPRING-recovered.GLF")
open_tournament "$E2E_DIR/SPRING.GLF"
delete_first_golfer_and_hang_up
wait_for "unsaved changes were kept in"
[ -f "$E2E_DIR/SPRING-recovered-2.GLF" ] || fail "no second recovery file"
expect_eq "the first recovery file" "$first" "$(od -An -tx1 "$E2E_DIR/SPRING-recovered.GLF")"

# ---- The tournament's directory has gone: the state directory keeps them ----
mkdir "$E2E_DIR/club"
cp "$FIXTURES/two_golfers.GLF" "$E2E_DIR/club/SPRING.GLF"
E2E_ENV=("XDG_STATE_HOME=$E2E_DIR/state")
open_tournament "$E2E_DIR/club/SPRING.GLF"
rm -rf "$E2E_DIR/club"
delete_first_golfer_and_hang_up
wait_for "unsaved changes were kept in"
[ -f "$E2E_DIR/state/brambleton/SPRING-recovered.GLF" ] || fail "nothing in the state directory"
screen | tr -d '\n' | grep -qF "$E2E_DIR/state/brambleton/SPRING-recovered.GLF" ||
    fail "the message does not say where the changes are"
grep -q '^"deleted",' "$E2E_DIR/state/brambleton/SPRING-recovered.GLF" || fail "the recovery file lacks the deletion"
expect_terminal_restored

pass
