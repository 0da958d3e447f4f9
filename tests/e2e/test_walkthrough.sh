#!/usr/bin/env bash
# An organiser's evening, in order: last season's file is opened and two
# golfers corrected, the second still on the score sheet when Create New File
# is chosen; the new tournament's setup, three golfers typed, the hidden holes
# chosen, Low Gross printed, Exit. Every card typed ends up exactly once, in
# the file it belongs to, and each question comes where it should.
source "$(dirname "$0")/lib.sh" "$@"

[ -n "$FIXTURES" ] || fail "usage: test_walkthrough.sh PROGRAM FIXTURES"
LAST="$E2E_DIR/LAST.GLF"
NEW="$E2E_DIR/AUTUMN.GLF"
PRN="$E2E_DIR/printer.out"
cp "$FIXTURES/two_golfers.GLF" "$LAST"

# line FILE N : line N of FILE without its CR.
line() { sed -n "$2p" "$1" | tr -d '\r'; }
# hole1 FILE SLOT : golfer SLOT's score on hole 1.
hole1() { line "$1" $((30 + 19 * ($2 - 1) + 1)); }
# count FILE TEXT : lines of FILE holding TEXT.
count() { grep -cF -- "$2" "$1"; }

# golfer NAME TOTAL : a name and a total score on the add-mode sheet.
golfer() {
    send_text "$1"
    send_key Enter Enter Enter Enter Enter   # handicap, team, flight, skins, box 1
    send_text "$2"
}

# ---- Last season's file: two golfers corrected ----
open_tournament --printer "$PRN" "$LAST"
send_key Enter                          # Edit: Alice Fairway
wait_for "Edit Existing Golfers"
send_text "8"
send_key M-d
wait_for "Golfer List"
wait_gone "Edit Existing Golfers"
send_key Down Enter                     # Edit: Bob Bunker, left open on the sheet
wait_for "Edit Existing Golfers"
send_text "7"
send_key Tab
sleep 0.2

# ---- Create New File with the sheet still open ----
send_key M-f
wait_for "Create New File"
send_key n
wait_for "The score sheet holds a golfer that is not stored. Store it?"
send_key y
wait_for "Save LAST.GLF?"
send_key y                              # written at once: the file has a name
wait_for "Tournament Setup"
expect_eq "golfers in last season's file" 2 "$(line "$LAST" 1 | cut -d, -f1)"
expect_eq "Alice's correction" 8 "$(hole1 "$LAST" 1)"
expect_eq "Bob's correction" 7 "$(hole1 "$LAST" 2)"
expect_eq "Bob once" 1 "$(count "$LAST" '"Bob Bunker"')"

# The setup window is modal: the menus wait for its Done.
send_key M-e
sleep 0.3
screen | grep -qF "Callaway Hidden Holes" && fail "the Edit menu opened over the modal setup window"
send_text "Autumn Cup"
send_key Escape                         # Done
wait_for "Add New Golfers"
wait_gone "Tournament Setup"
screen | grep -qF "Bob Bunker" && fail "last season's card is still on the sheet"

# ---- Three golfers ----
golfer "Dan Able" 72
send_key M-n
wait_gone "Dan Able"
golfer "Eve Baker" 80
send_key M-n
wait_gone "Eve Baker"
golfer "Finn Cole" 91
send_key M-d
wait_gone "Add New Golfers"

# ---- The hidden holes ----
send_key M-e
wait_for "Callaway Hidden Holes"
send_key h
wait_for "Select Hidden Holes"
send_text "5"
send_key Escape                         # Done
wait_gone "Select Hidden Holes"

# ---- Low Gross, printed ----
send_key M-r
wait_for "Low Gross..."
send_key g
wait_for ">> All Golfers"
send_key Enter
wait_for "Finn Cole"
send_key M-p
wait_for "Copies"
send_key Enter
wait_gone "Copies"
start=$SECONDS
while ! grep -qF "Finn Cole" "$PRN" 2>/dev/null; do
    [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && fail "nothing was printed"
    sleep 0.05
done
grep -qF "Autumn Cup" "$PRN" || fail "the printout lacks the tournament name"
grep -qF "Bob Bunker" "$PRN" && fail "last season's golfer was printed"

# ---- Exit: the hidden holes and the golfers are asked about, then saved ----
send_key M-f
wait_for "Create New File"
send_key x
wait_for "Save Untitled?"
send_key y
wait_for "Save As"
send_text "AUTUMN"
send_key Enter
expect_eq "exit status" 0 "$(exit_status)"
expect_terminal_restored

expect_eq "golfers in the new file" 3 "$(line "$NEW" 1 | cut -d, -f1)"
for name in "Dan Able" "Eve Baker" "Finn Cole"; do
    expect_eq "$name once" 1 "$(count "$NEW" "\"$name\"")"
done
for name in "Alice Fairway" "Bob Bunker"; do
    expect_eq "$name not in the new file" 0 "$(count "$NEW" "\"$name\"")"
done
expect_eq "Dan's total" 72 "$(hole1 "$NEW" 1)"
expect_eq "Finn's total" 91 "$(hole1 "$NEW" 3)"
expect_eq "the hidden hole (stored as hole - 1)" 4 "$(line "$NEW" $((30 + 19 * 3)))"
expect_eq "last season's file, untouched since" 2 "$(line "$LAST" 1 | cut -d, -f1)"
pass
