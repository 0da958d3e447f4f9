#!/usr/bin/env bash
# The real program in an 80 x 25 tmux pane: a tournament opened from the
# command line, Low Net and Best Ball through the Reports menu shown as the
# report command prints them, a refused report, and two printed copies in the
# --printer file compared byte for byte.
source "$(dirname "$0")/lib.sh" "$@"

# The program runs in a directory of its own: the paths must be absolute.
GOLDEN=$(realpath "$FIXTURES/reports_golden.GLF")
[ -f "$GOLDEN" ] || fail "fixture $GOLDEN is missing"
# The same tournament without its Callaway golfer, so that Best Ball can be built.
NO_CALLAWAY="$E2E_DIR/no_callaway.GLF"
sed 's/^"Bob Baker",999,/"Bob Baker",12,/' "$GOLDEN" > "$NO_CALLAWAY"
grep -q '^"Bob Baker",12,' "$NO_CALLAWAY" || fail "could not make the tournament without Callaway golfer"
PRN="$E2E_DIR/out.prn"

# ---- Low Net, then two copies printed ----
open_tournament --printer "$PRN" "$GOLDEN"
send_key M-r
wait_for "Low Net..."
send_key n
choose_all_golfers 2   # flights 1 and 2, then all golfers
expect_report_window low-net "$GOLDEN"

# A letter typed into the report changes nothing.
send_text "x"
sleep 0.2
expect_report_window low-net "$GOLDEN"

send_key M-p
wait_for "Copies"
send_text "2"
send_key Enter
wait_gone "Copies"
wait_for_file "$PRN"

expected_print "$GOLDEN" "$E2E_DIR/low-net.txt" 2 > "$E2E_DIR/expected.prn"
cmp "$E2E_DIR/expected.prn" "$PRN" ||
    fail "printed bytes differ: $(od -c "$PRN" | head -n 5)"

# ---- Best Ball with a Callaway golfer: refused in a message box ----
send_key M-r
wait_for "Teams..."
send_key t
wait_for "Best Ball"
send_key b
choose_all_golfers 2
wait_for ">> Handicap of '999' entered for- Bob Baker"
send_key Enter
wait_gone ">> Handicap of '999'"
# The earlier report stays on top, unchanged; behind it the status line is
# back from Working.
expect_screen "  Low Net "
send_key M-x
wait_for "  Press Alt to choose commands"
screen | grep -qF "**Working**" && fail "the status line stayed at Working after the refusal"
exit_by_menu
expect_terminal_restored

# ---- Best Ball shown as the report command prints it ----
open_tournament --printer "$PRN" "$NO_CALLAWAY"
send_key M-r
wait_for "Teams..."
send_key t
wait_for "Best Ball"
send_key b
choose_all_golfers 2
expect_report_window best-ball "$NO_CALLAWAY"

# Esc leaves the report window; the main window is there again.
send_key Escape
wait_gone "$(head -n 2 "$E2E_DIR/best-ball.txt" | tail -n 1 | sed 's/ *$//')"
exit_by_menu
expect_terminal_restored

pass
