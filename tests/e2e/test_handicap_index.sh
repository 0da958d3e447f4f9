#!/usr/bin/env bash
# The real program in an 80 x 25 tmux pane: a tee set defined in Edit > Tee
# Sets, a Handicap Index typed in the score sheet's Golfer Details, the
# Handicap box showing the rounded Course Handicap, and Low Net playing the
# golfer off the Playing Handicap, as the report command does for the file
# saved at Exit.
source "$(dirname "$0")/lib.sh" "$@"

GLF="$E2E_DIR/open.GLF"
cp "$FIXTURES/two_golfers.GLF" "$GLF" || fail "fixture two_golfers.GLF is missing"

open_tournament "$GLF"

# ---- White: CR 71.1, Slope 129, par 4 on every hole ----
send_key F10 e                          # the main window's Edit menu: Alt+E is the list's Edit
wait_for "Tee Sets..."
send_key s
wait_for "Stroke"
for value in 1 White 71.1 129; do
    send_text "$value"
    send_key Enter
done
for hole in $(seq 1 18); do
    send_text 4
    send_key Enter
done
for hole in $(seq 1 18); do send_key Enter; done   # the course's hole handicaps
send_key M-d
wait_gone "Stroke"

# ---- Alice Fairway: Index 27.7 on White ----
wait_for "Golfer List"
send_key Enter                          # Edit: Alice Fairway
wait_for "Edit Existing Golfers"
send_key M-t
wait_for "Golfer Details"
send_text "27.7"
send_key Enter
send_text "1"
send_key Enter Enter                    # the tee, an empty member number
send_key M-d                            # Done, before the group, start and time
wait_gone "Golfer Details"
# CH = (277 x 129 + 113 x (711 - 720)) / 1130 = 30.72: the box shows 31.
screen | grep -qE "│ *31 *│" || fail "the Handicap box does not show the rounded Course Handicap 31"
send_key M-d
wait_gone "Edit Existing Golfers"
wait_for "Golfer List"

# ---- Low Net: 95% of 30.72 is 29.19, so Alice plays off 29 ----
send_key M-r
wait_for "Low Net..."
send_key n
choose_all_golfers 2
wait_for "Place   Golfer"
screen | grep -qE "Alice Fairway +[0-9]+ +29 " || fail "Low Net does not show Alice's Playing Handicap 29"
shown=$(report_rows 4)
send_key Escape
wait_gone "Place   Golfer"

# ---- Exit with Save: the file holds the index, the report command agrees ----
send_key M-f
wait_for "Exit"
send_key x
wait_for "Save open.GLF?"
send_key y
expect_eq "exit status" 0 "$(exit_status)"
grep -qF '"INDEX",1,277,1' "$GLF" || fail "the file holds no INDEX record for Alice"
grep -qF '"Alice Fairway",31,' "$GLF" || fail "the file's handicap item for Alice is not the rounded Course Handicap"
"$BIN" report low-net "$GLF" > "$E2E_DIR/low-net.txt" || fail "brambleton report low-net failed"
expect_eq "Low Net in the window and from the command" \
    "$(tail -n +2 "$E2E_DIR/low-net.txt" | head -n 4 | tr -d '\r' | sed 's/ *$//')" "$shown"
expect_terminal_restored

pass
