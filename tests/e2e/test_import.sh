#!/usr/bin/env bash
# The real program in an 80 x 25 tmux pane: golfers imported from a CSV file
# through File > Import Golfers..., then Low Net shows them exactly as the
# import and report commands give it for the same file.
source "$(dirname "$0")/lib.sh" "$@"

GLF="$E2E_DIR/open.GLF"
cp "$FIXTURES/two_golfers.GLF" "$GLF" || fail "fixture two_golfers.GLF is missing"
ORIGINAL="$E2E_DIR/original.GLF"
cp "$GLF" "$ORIGINAL"
CSV="$E2E_DIR/field.csv"
printf '\xEF\xBB\xBFName;Handicap;Flight;Hole 1\r\nalice fairway;10,4;;70\r\nCara M\xC3\xBCller;3;2;80\r\n' > "$CSV"

# What the commands make of the same file.
EXPECTED_GLF="$E2E_DIR/expected.GLF"
cp "$GLF" "$EXPECTED_GLF"
"$BIN" import "$EXPECTED_GLF" "$CSV" > "$E2E_DIR/summary.txt" || fail "brambleton import failed"
expect_eq "import summary" "1 golfer added, 1 updated" "$(head -n 1 "$E2E_DIR/summary.txt")"
"$BIN" report low-net "$EXPECTED_GLF" > "$E2E_DIR/low-net.txt" || fail "brambleton report low-net failed"

open_tournament "$GLF"
send_key M-f
wait_for "Import Golfers..."
send_key i
wait_for "*.csv"
send_text "$CSV"
send_key Enter
wait_for "1 golfer added, 1 updated"
expect_screen "1 handicap was rounded to a whole number."
send_key Enter
wait_gone "golfer added"
cmp -s "$GLF" "$ORIGINAL" || fail "the import saved the tournament by itself"

send_key M-r
wait_for "Low Net..."
send_key n
wait_for ">> All Golfers"
send_key Down Down Enter   # flights 1 and 2, then all golfers
title=$(head -n 1 "$E2E_DIR/low-net.txt")
wait_for "$title"
n=$(($(wc -l < "$E2E_DIR/low-net.txt") - 1))
expect_eq "Low Net rows after the import" "$(tail -n +2 "$E2E_DIR/low-net.txt" | head -n "$n" | sed 's/ *$//')" \
    "$(report_rows "$n")"
expect_screen "Cara Müller"

# Leaving asks to save the imported golfers; No keeps the file as it was.
send_key Escape
wait_gone "$title"
send_key M-f
wait_for "Exit"
send_key x
wait_for "Save open.GLF?"
send_key n
expect_eq "exit status" 0 "$(exit_status)"
cmp -s "$GLF" "$ORIGINAL" || fail "No at the prompt still changed the file"
expect_terminal_restored

pass
