#!/usr/bin/env bash
# Two programs, one tournament file, in two tmux panes. The second program is
# told that the first has the file open (with the first one's process id) and
# reads nothing unless asked to; once both have it open, the first one's save
# does not silently erase the cards the second one saved in between.
source "$(dirname "$0")/lib.sh" "$@"
e2e_require pgrep procps

[ -n "$FIXTURES" ] || fail "usage: test_two_programs.sh PROGRAM FIXTURES"
WORK="$E2E_DIR/work"
mkdir -p "$WORK"
FILE="$WORK/TWIN.GLF"
cp "$FIXTURES/two_golfers.GLF" "$FILE"

# in_pane NAME COMMAND... : runs a helper of lib.sh against pane NAME; each
# pane keeps its own wrapper, exit status and terminal modes.
in_pane() {
    local name=$1 saved_target=$E2E_TARGET saved_dir=$E2E_DIR status
    shift
    E2E_TARGET=$name
    E2E_DIR="$saved_dir/pane-$name"
    mkdir -p "$E2E_DIR"
    "$@"
    status=$?
    E2E_TARGET=$saved_target
    E2E_DIR=$saved_dir
    return $status
}

# hole1 SLOT : golfer SLOT's score on hole 1 in the file.
hole1() {
    sed -n "$((30 + 19 * ($1 - 1) + 1))p" "$FILE" | tr -d '\r'
}

# edit_first_golfer SCORE : from the golfer list, the first golfer's hole 1
# becomes SCORE (the score sheet's Done stores it).
edit_first_golfer() {
    send_key Home Enter
    wait_for "Edit Existing Golfers"
    send_text "$1"
    send_key M-d
    wait_gone "Edit Existing Golfers"
}

# ---- Pane one opens the file ----
in_pane one open_tournament "$FILE"
FIRST_PID=$(in_pane one program_pid)
[ -n "$FIRST_PID" ] || fail "no process id for the first program"

# ---- Pane two is warned, and No (the default) reads nothing ----
in_pane two start_program "$FILE"
in_pane two wait_for "A Few Helpful Tips"
in_pane two send_key Enter
in_pane two wait_for "TWIN.GLF is open in another Brambleton (process $FIRST_PID). Open it anyway?"
in_pane two send_key Enter
in_pane two wait_gone "Open it anyway?"
in_pane two wait_for "Tournament Setup"
in_pane two screen | grep -qF "Brambleton Spring Open" && fail "No read the file all the same"
in_pane two exit_by_menu

# ---- Yes opens it; pane two saves a card ----
in_pane two start_program "$FILE"
in_pane two wait_for "A Few Helpful Tips"
in_pane two send_key Enter
in_pane two wait_for "Open it anyway?"
in_pane two send_key M-y
in_pane two wait_for "Golfer List"
in_pane two edit_first_golfer 9
in_pane two send_key M-f
in_pane two wait_for "Create New File"
in_pane two send_key s
in_pane two wait_for "Save As"
in_pane two send_key Enter           # the offered name: the file itself
in_pane two wait_gone "Save As"
start=$SECONDS
while [ "$(hole1 1)" != 9 ]; do
    [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && fail "pane two did not save its card"
    sleep 0.05
done
SAVED_BY_TWO=$(cat "$FILE")

# ---- Pane one changes a card and exits: it is asked before it replaces ----
in_pane one edit_first_golfer 6
in_pane one send_key M-f
in_pane one wait_for "Exit"
in_pane one send_key x
in_pane one wait_for "Save TWIN.GLF?"
in_pane one send_key y
in_pane one wait_for "TWIN.GLF has changed on disk since it was opened. Replace it?"
in_pane one send_key Enter           # No is the default: nothing is written
in_pane one wait_gone "Replace it?"
expect_eq "the file after No" "$SAVED_BY_TWO" "$(cat "$FILE")"
[ -f "$E2E_DIR/pane-one/status" ] && fail "a save that was refused still ended the program"
# Exit again and leave the change unsaved.
in_pane one send_key M-f
in_pane one wait_for "Exit"
in_pane one send_key x
in_pane one wait_for "Save TWIN.GLF?"
in_pane one send_key n
expect_eq "exit status of pane one" 0 "$(in_pane one exit_status)"
expect_eq "pane two's card" 9 "$(hole1 1)"

# ---- The lock went with pane one: pane two's next open asks nothing ----
in_pane two exit_by_menu
in_pane two start_program "$FILE"
in_pane two wait_for "A Few Helpful Tips"
in_pane two send_key Enter
in_pane two wait_for "Golfer List"
in_pane two exit_by_menu
pass
