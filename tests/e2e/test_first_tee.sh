#!/usr/bin/env bash
# The first tee in the real program: two golfers put in group 1 from the
# score sheet's Golfer Details, Save keeps their GROUP records, and Reports >
# Scorecards shows the card the report command gives for the file and saves
# it as a PDF of landscape cards.
source "$(dirname "$0")/lib.sh" "$@"

[ -n "$FIXTURES" ] || fail "usage: test_first_tee.sh PROGRAM FIXTURES"
FILE="$E2E_DIR/first.GLF"
SAVED="$E2E_DIR/saved.GLF"
cp "$FIXTURES/reports_par.GLF" "$FILE"

open_tournament "$FILE"

# ---- The first two golfers of the list into group 1, from hole 10 at 08:30 ----
# details GROUP START TIME : Golfer Details from the open score sheet, Done.
details() {
    send_key M-t
    wait_for "Golfer Details"
    send_key Enter                       # Index, blank: on to Member
    send_key Enter                       # Member: on to Group
    send_text "$1"
    send_key Enter
    send_text "$2"
    send_key Enter
    send_text "$3"
    send_key Enter                       # on to Done
    send_key Enter
    wait_gone "Golfer Details"
}
send_key Enter                           # Edit the first golfer
wait_for "Edit Existing Golfers"
details 1 10 8:30
send_key M-d
wait_for "Golfer List"
wait_gone "Edit Existing Golfers"
send_key Down
send_key Enter                           # Edit the second golfer
wait_for "Edit Existing Golfers"
details 1 "" ""
send_key M-d
wait_gone "Edit Existing Golfers"
wait_for "Golfer List"
send_key Escape                          # the golfer list's Exit
wait_gone "Golfer List"

save_typed "saved"
wait_file "$SAVED"
grep -qF '"GROUP",1,1,10,"08:30"' "$SAVED" || fail "the first golfer's GROUP record was not saved"
grep -qF '"GROUP",2,1,0,""' "$SAVED" || fail "the second golfer's GROUP record was not saved"

# ---- Reports > Scorecards, for all golfers, saved as a PDF ----
send_key M-r
wait_for "Scorecards..."
send_key c
choose_all_golfers 2
expect_report_window scorecards "$SAVED"
wait_for "Group 1   Start: hole 10   Time: 08:30"
send_key M-a
wait_for "saved-Scorecards.pdf"
send_text "cards.pdf"
send_key Enter
wait_gone "saved-Scorecards.pdf"
PDF="$E2E_DIR/cards.pdf"
wait_for_file "$PDF"
[ "$(head -c 5 "$PDF")" = "%PDF-" ] || fail "the scorecards were not saved as a PDF"
if command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null; then
    text=$(pdftotext "$PDF" -)
    grep -q "Group 1" <<<"$text" || fail "the PDF has no card for group 1"
    grep -q "Time: 08:30" <<<"$text" || fail "the PDF's card has no start time"
    expected=$("$BIN" report scorecards "$SAVED" --format csv | tail -n +2 | wc -l)
    pages=$(pdfinfo "$PDF" | sed -n 's/^Pages: *//p')
    expect_eq "pages of two cards each" "$(( ($("$BIN" report scorecards "$SAVED" | grep -c '^Marker:') + 1) / 2 ))" "$pages"
    [ "$expected" -gt 2 ] || fail "the scorecards table lists too few golfers"
    pdfinfo "$PDF" | grep -Eq "Page size: +(841.89 x 595.276|792 x 612)" || fail "the cards are not on a landscape page"
fi
send_key M-x                             # the report window's Exit
wait_gone "Group 1   Start: hole 10"

exit_by_menu
pass
