#!/usr/bin/env bash
# The real program in an 80 x 25 tmux pane: the start-up tips, the main window
# and its menus by Alt + letter and by F10, the help texts, File > Exit; a
# tournament named on the command line; SIGTERM gives the terminal back.
source "$(dirname "$0")/lib.sh" "$@"
e2e_require pgrep procps

# ---- Start-up: the tips alone, then the main window ----
start_program
wait_for "A Few Helpful Tips"
wait_for "Press [F1] at any time to"
expect_screen "Press the [ESC] key to exit"
screen | grep -qF "Press Alt to choose commands" && fail "the main window came before the tips were closed"
send_key Enter
wait_gone "A Few Helpful Tips"
wait_for "Press Alt to choose commands"
expect_screen "Brambleton"
expect_screen "Version 2.0"
expect_screen " File  Help "
screen | grep -qF "Reports" && fail "the Reports menu is shown before any tournament"

# ---- Menus by Alt + letter ----
send_key M-f
wait_for "Create New File"
expect_screen "Open Existing File"
expect_screen "│ Save"
expect_screen "│ Exit"
# Esc closes the menu and leaves the bar selected; a second Esc leaves the bar.
send_key Escape
wait_gone "Create New File"
send_key Escape

send_key M-h
wait_for "│ About"
expect_screen "│ Reports"
send_key Escape
wait_gone "│ About"
send_key Escape

# Alt+E and Alt+R open nothing yet.
send_key M-e M-r
sleep 0.3
screen | grep -qF "Tournament Setup" && fail "Alt+E opened the hidden Edit menu"
screen | grep -qF "Low Net..." && fail "Alt+R opened the hidden Reports menu"

# ---- Menus by F10 ----
send_key F10 Down
wait_for "Create New File"
send_key Right
wait_for "│ About"
screen | grep -qF "Create New File" && fail "Right did not move from File to Help"
send_key Escape
wait_gone "│ About"
send_key Escape
sleep 0.2

# ---- Help texts ----
send_key M-h f
wait_for "FILE - HELP"
wait_for "A new file must be created for"
send_key Enter
wait_gone "FILE - HELP"

send_key M-h e
wait_for "EDIT - HELP"
wait_for "Use the EDIT menu to input,"
send_text "x"
sleep 0.2
expect_screen "Use the EDIT menu to input,"
send_key Escape
wait_gone "EDIT - HELP"

send_key M-h r
wait_for "REPORTS-HELP (PgDn for more)"
wait_for "     Teams - Best Ball"
send_key PageDown
wait_for "on the Tournament Setup screen."
send_key Enter
wait_gone "REPORTS-HELP"

send_key M-h a
wait_for " About "
wait_for "Golf tournament scoring"
send_key Enter
wait_gone " About "

# ---- File > Exit ----
send_key M-f x
expect_eq "exit status after File > Exit" 0 "$(exit_status)"
expect_terminal_restored

# ---- A tournament on the command line: Edit and Reports, flight items ----
start_program "$FIXTURES/reports_golden.GLF"
wait_for "A Few Helpful Tips"
send_key Escape
wait_for " File  Edit  Reports  Help "
# F10 reaches the main menu bar from the golfer list beside it.
send_key F10 Right Down
wait_for "Tournament Setup"
expect_screen "Callaway Hidden Holes"
expect_screen "Edit Existing Golfers"
send_key Escape
wait_gone "Callaway Hidden Holes"
send_key Right Down
wait_for "Low Net..."
send_key Enter
wait_for " 2. Ladies"
expect_screen " 1. Men"
expect_screen ">> All Golfers"
screen | grep -qF " 3. " && fail "an undescribed flight is shown"
send_key Escape Escape Escape
sleep 0.2
send_key F10 Down
wait_for "Create New File"
send_text "x"
expect_eq "exit status after File > Exit with a file" 0 "$(exit_status)"
expect_terminal_restored

# ---- SIGTERM: the terminal comes back as it was ----
start_program
wait_for "A Few Helpful Tips"
pid=$(program_pid)
[ -n "$pid" ] || fail "no program process found"
running_modes=$(stty_of_pane)
kill -TERM "$pid"
expect_eq "exit status after SIGTERM" 143 "$(exit_status)"
expect_terminal_restored
[ "$running_modes" != "$(cat "$E2E_DIR/stty.before")" ] ||
    fail "the program did not change the terminal modes while it ran"

pass
