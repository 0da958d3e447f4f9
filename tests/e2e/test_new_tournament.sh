#!/usr/bin/env bash
# A whole tournament typed into the real program from a fresh start, as a new
# user would: Create New File, the setup (a name, two flights, a skins
# amount), three golfers on the score sheet, the course handicaps, a hidden
# hole, Save under a typed name. The file must match, byte for byte, the one
# that tournament gives. Then the file is opened again, one golfer edited and
# one deleted, saved again and compared again.
source "$(dirname "$0")/lib.sh" "$@"

[ -n "$FIXTURES" ] || fail "usage: test_new_tournament.sh PROGRAM FIXTURES"
SAVED="$E2E_DIR/spring.GLF"

# field TEXT : types TEXT into the box that has the focus, then Enter.
field() {
    [ -n "$1" ] && send_text "$1"
    send_key Enter
}

# holes S1 .. S18 : one score (or hole handicap) per box, Enter after each.
holes() {
    local s
    for s in "$@"; do
        field "$s"
    done
}

# expect_file FIXTURE : the saved file is the fixture, byte for byte.
expect_file() {
    wait_file "$SAVED"
    if ! cmp -s "$FIXTURES/$1" "$SAVED"; then
        diff <(tr -d '\r' < "$FIXTURES/$1") <(tr -d '\r' < "$SAVED") >&2
        cmp "$FIXTURES/$1" "$SAVED" >&2
        fail "the saved file differs from $1"
    fi
}

# save_as NAME : File > Save, NAME typed over the offered name.
save_as() {
    rm -f "$SAVED"
    save_typed "$1"
}

# ---- A fresh start: the tips, then Create New File ----
start_program
wait_for "A Few Helpful Tips"
send_key Enter
wait_for "Press Alt to choose commands"
send_key M-f
wait_for "Create New File"
send_key n
wait_for "Tournament Setup"

# ---- Tournament Setup: name, two flights, skins amount; Enter walks the boxes ----
field "Spring Open"
field "Mens"
field "Ladies"
for _ in 3 4 5 6 7 8 9 10; do
    send_key Enter
done
field "12.5"                      # leaves the skins box for Done
wait_for "    12.50"
send_key Enter                    # Done
wait_for "Add New Golfers"
wait_gone "Tournament Setup"

# ---- Three golfers on the score sheet ----
# Alice: handicap 12, team 1, Ladies, plays skins (Up selects "Yes"), 18 hole scores.
field "Alice Smith"
field "12"
field "1"
field "2"
send_key Up Enter
holes 4 5 3 4 4 5 3 4 5 4 4 3 5 4 4 3 5 4
wait_for " 73"                    # the total, once box 18 is left
send_key Enter                    # Next Golfer
wait_gone " 73"
# Bob: Callaway handicap 999, team 1, Mens, no skins.
field "Bob Jones"
field "999"
field "1"
field "1"
send_key Enter
holes 5 5 4 6 5 5 4 5 6 5 4 4 6 5 5 4 6 5
wait_for " 89"
send_key Enter                    # Next Golfer
wait_gone " 89"
# Carol: no handicap, no team, Mens, skins, only her total in box 1; Done.
field "Carol Diaz"
send_key Enter Enter
field "1"
send_key Up Enter
send_text "85"
send_key Tab
wait_for " 85"
send_key M-d
wait_gone "Add New Golfers"

# ---- Course handicaps: Enter in box 18 goes to Done ----
send_key M-e
wait_for "Course Handicap"
send_key c
wait_for "Course - Hole Handicaps"
holes 7 15 3 11 1 17 9 13 5 8 16 4 12 2 18 10 14 6
send_key Enter                    # Done
wait_gone "Course - Hole Handicaps"

# ---- One hidden hole ----
send_key M-e
wait_for "Callaway Hidden Holes"
send_key h
wait_for "Select Hidden Holes"
field "7"
send_key Escape                   # Done
wait_gone "Select Hidden Holes"

# ---- Save under a typed name ----
save_as "spring"
expect_file e2e_new_tournament.GLF

# Nothing is left to save: Exit asks nothing.
send_key M-f
wait_for "Create New File"
send_key x
expect_eq "exit status" 0 "$(exit_status)"

# ---- Open it again, edit Bob, delete Carol, save again ----
start_program
wait_for "A Few Helpful Tips"
send_key Enter
wait_for "Press Alt to choose commands"
send_key M-f
wait_for "Open Existing File"
send_key o
wait_for "Open"
send_text "spring.GLF"
send_key Enter
wait_for "Golfer List"
expect_screen "Alice Smith"
expect_screen "Carol Diaz"

# Bob: the first entry is picked; Down picks Bob, Enter is Edit.
send_key Down Enter
wait_for "Edit Existing Golfers"
send_text "4"                     # replaces the 5 of hole 1
send_key Up                       # edit mode: to the handicap box
send_text "14"                    # replaces 999
send_key M-d
wait_for "Golfer List"
wait_gone "Edit Existing Golfers"

# Carol: Down from Bob, Delete, OK.
send_key Down M-d
wait_for "Delete Carol Diaz?"
send_key Enter
wait_gone "Delete Carol Diaz?"
wait_gone "Carol Diaz"
send_key Escape                   # the golfer list's Cancel
wait_gone "Golfer List"

save_as "spring"
expect_file e2e_edited_tournament.GLF

send_key M-f
wait_for "Create New File"
send_key x
expect_eq "exit status" 0 "$(exit_status)"
expect_terminal_restored

pass
