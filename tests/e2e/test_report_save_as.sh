#!/usr/bin/env bash
# The real program in an 80 x 25 tmux pane: Save As in the report window
# writes CSV as the report command does, and the offered name as a PDF beside
# the tournament file.
source "$(dirname "$0")/lib.sh" "$@"

TOURNAMENT="$E2E_DIR/open.GLF"
cp "$FIXTURES/reports_golden.GLF" "$TOURNAMENT" || fail "fixture reports_golden.GLF is missing"

open_tournament "$TOURNAMENT"
send_key M-r
wait_for "Low Net..."
send_key n
wait_for ">> All Golfers"
send_key Down
send_key Down
send_key Enter
wait_for "Save As..."

# A name typed with .csv: the table, as `brambleton report --format csv` gives it.
send_key M-a
wait_for "open-Low Net.pdf"
send_text "standings.csv"
send_key Enter
wait_gone "open-Low Net.pdf"
wait_for_file "$E2E_DIR/standings.csv"
"$BIN" report low-net "$TOURNAMENT" --format csv > "$E2E_DIR/expected.csv" || fail "brambleton report --format csv failed"
cmp "$E2E_DIR/expected.csv" "$E2E_DIR/standings.csv" || fail "the saved CSV differs from the report command's"

# The offered name as it stands: a PDF of the printed copy.
send_key M-a
wait_for "open-Low Net.pdf"
send_key Enter
wait_gone "open-Low Net.pdf"
PDF="$E2E_DIR/open-Low Net.pdf"
# The dialog leaves the screen before the PDF is made; the safe save's rename
# makes the file appear whole.
wait_for_file "$PDF"
[ -s "$PDF" ] || fail "no PDF was saved under the offered name: $(ls "$E2E_DIR")"
[ "$(head -c 5 "$PDF")" = "%PDF-" ] || fail "the offered name did not get a PDF"
if command -v pdftotext >/dev/null; then
    pdftotext -layout "$PDF" - | grep -q "Ann Archer" || fail "the PDF does not hold the report"
fi

send_key M-x
wait_for "  Press Alt to choose commands"
exit_by_menu
expect_terminal_restored
pass
