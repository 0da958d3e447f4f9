#!/usr/bin/env bash
# The team formats in the real program: Edit > Best N Per Hole sets a count
# and the allowance, Save keeps them in the file, Reports > Teams > Best N
# Gross shows what the report command gives for that file, and Reports > Team
# Handicaps opens its sheet.
source "$(dirname "$0")/lib.sh" "$@"

[ -n "$FIXTURES" ] || fail "usage: test_team_formats.sh PROGRAM FIXTURES"
FILE="$E2E_DIR/teams.GLF"
SAVED="$E2E_DIR/saved.GLF"
cp "$FIXTURES/reports_par.GLF" "$FILE"

open_tournament "$FILE"
send_key Escape                          # the golfer list's Exit
wait_gone "Golfer List"

# ---- Edit > Best N Per Hole: one score counts on hole 1, allowance 90 ----
send_key M-e
wait_for "Best N Per Hole..."
send_key b
wait_for "Press [F1] for HELP"
send_text "1"
for _ in $(seq 1 18); do send_key Enter; done
wait_for "Allowance %"
send_text "90"
send_key Escape                          # Done
wait_gone "Allowance %"

save_typed "saved"
wait_file "$SAVED"
grep -qF '"BEST N",90,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0' "$SAVED" || fail "the BEST N record was not saved"

# ---- Reports > Teams > Best N Gross, for all golfers ----
send_key M-r
wait_for "Teams..."
send_key t
wait_for "Best N Gross"
send_key o
choose_all_golfers 2
expect_report_window team-best-n-gross "$SAVED"
send_key M-x                             # the report window's Exit
wait_gone "Team Best N Gross"

# ---- Reports > Team Handicaps, for all golfers ----
send_key M-r
wait_for "Team Handicaps..."
send_key i
choose_all_golfers 2
expect_report_window team-handicaps "$SAVED"
send_key M-x
wait_gone "Scramble"

exit_by_menu
pass
