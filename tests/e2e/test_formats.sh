#!/usr/bin/env bash
# The real program in an 80 x 25 tmux pane: Stableford and the net skins
# through the Reports menu shown as the report command prints them, the tie
# break changed in Competition Options, and the par shown in Course Par.
source "$(dirname "$0")/lib.sh" "$@"

# A tournament with par and the shared tie-break, without its Callaway golfer
# so that the stroke-table reports can be built for everyone, and with Dan
# Dunn's handicap making him level with Fay Fox on Stableford points.
PAR=$(realpath "$FIXTURES/reports_par.GLF")
[ -f "$PAR" ] || fail "fixture $PAR is missing"
SHARED="$E2E_DIR/shared.GLF"
sed -e 's/^"Bob Baker",999,/"Bob Baker",12,/' -e 's/^"Dan Dunn",0,/"Dan Dunn",2,/' "$PAR" > "$SHARED"
grep -q '^"Dan Dunn",2,' "$SHARED" || fail "could not make the tournament without Callaway golfer"
# The same with countback, as Competition Options will set it.
COUNTBACK="$E2E_DIR/countback.GLF"
sed 's/^"TIE BREAK","shared",/"TIE BREAK","countback",/' "$SHARED" > "$COUNTBACK"

open_tournament "$SHARED"

# ---- Reports > Stableford... for all golfers ----
send_key M-r
wait_for "Stableford..."
send_key b
choose_all_golfers 2
expect_report_window stableford "$SHARED"
expect_screen "T4.     Dan Dunn"
send_key Escape
wait_gone "Hdcp  Out  In   Points"

# ---- Reports > Skins... > Net - Fixed Pot and Net - Carryover ----
send_key M-r
wait_for "Skins..."
send_key s
wait_for "Net - Fixed Pot"
send_key n
choose_all_golfers 2
expect_report_window net-skins-fixed "$SHARED"
send_key Escape
wait_gone "HOLE BY HOLE SUMMARY"
send_key M-r
wait_for "Skins..."
send_key s
wait_for "Net - Carryover"
send_key o
choose_all_golfers 2
expect_report_window net-skins-carryover "$SHARED"
send_key Escape
wait_gone "HOLE BY HOLE SUMMARY"

# ---- Edit > Course Par shows the file's par ----
# The golfer list has an Edit button of its own on Alt+E: the Edit menu is
# reached from the Reports menu, one to the left.
open_edit_menu() {
    send_key M-r
    wait_for "Stableford..."
    send_key Left
    wait_for "Competition Options"
}
open_edit_menu
send_key p
wait_for "Course - Par"
expect_screen "║  │ 4  │ │ 4  │ │ 3  │ │ 5  │ │ 4  │ │ 4  │ │ 3  │ │ 4  │ │ 5  │  ║"
send_key Escape
wait_gone "Course - Par"

# ---- Edit > Competition Options: countback, and Stableford follows ----
open_edit_menu
send_key o
wait_for "Handicap Fractions"
send_key M-b
send_key M-d
wait_gone "Handicap Fractions"
send_key M-r
wait_for "Stableford..."
send_key b
choose_all_golfers 2
expect_report_window stableford "$COUNTBACK"
expect_screen " 4.*    Dan Dunn"
send_key Escape
wait_gone "Hdcp  Out  In   Points"

# The changed option is unsaved: File > Exit asks, and No ends the program.
send_key M-f
wait_for "Exit"
send_key x
wait_for "Save shared.GLF?"
send_key n
expect_eq "exit status after File > Exit" 0 "$(exit_status)"
expect_terminal_restored

pass
