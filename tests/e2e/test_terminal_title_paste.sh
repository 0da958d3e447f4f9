#!/usr/bin/env bash
# The real program in an 80 x 25 tmux pane: the terminal's title names the
# tournament and marks unsaved changes, and the old title comes back on every
# way out; a bracketed paste that never ends gives the keys back.
source "$(dirname "$0")/lib.sh" "$@"
e2e_require pgrep procps

pane_title() {
    e2e_tmux display -p -t "$E2E_TARGET" '#{pane_title}'
}

# wait_title TEXT : until the pane's title is TEXT.
wait_title() {
    local start=$SECONDS
    while [ "$(pane_title)" != "$1" ]; do
        [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && fail "title \"$(pane_title)\", expected \"$1\""
        sleep 0.05
    done
}

cp "$FIXTURES/two_golfers.GLF" "$E2E_DIR/SPRING.GLF"

# ---- The title through a run, and back at File > Exit ----
start_program
wait_for "A Few Helpful Tips"
wait_title "Brambleton - Untitled"
send_key Enter
wait_for "Press Alt to choose commands"
exit_by_menu
old_title=$(pane_title)
[ "$old_title" != "Brambleton - Untitled" ] || fail "the old title did not come back"

open_tournament "$E2E_DIR/SPRING.GLF"
wait_title "Brambleton - SPRING.GLF"
send_key M-d
wait_for "Delete Alice Fairway?"
send_key Enter
wait_gone "Delete Alice Fairway?"
wait_title "Brambleton - SPRING.GLF *"
# ---- and after a hang-up ----
kill -HUP "$(program_pid)"
expect_eq "exit status after SIGHUP" 129 "$(exit_status)"
expect_eq "title after SIGHUP" "$old_title" "$(pane_title)"
rm -f "$E2E_DIR"/SPRING-recovered*.GLF
# ---- and after a crash (sanitizer builds leave the crash handler out) ----
if ! grep -qa __asan_init "$BIN"; then
    open_tournament "$E2E_DIR/SPRING.GLF"
    wait_title "Brambleton - SPRING.GLF"
    kill -SEGV "$(program_pid)"
    expect_eq "exit status after SIGSEGV" 139 "$(exit_status)"
    expect_eq "title after a crash" "$old_title" "$(pane_title)"
    expect_terminal_restored
fi

# ---- A paste whose end never comes ----
open_tournament "$E2E_DIR/SPRING.GLF"
send_bytes 1b 5b 32 30 30 7e 61 62   # ESC [ 200 ~ and two letters, no end marker
sleep 1.2
send_key M-f
wait_for "Create New File"
send_key Escape
wait_gone "Create New File"
exit_by_menu
expect_terminal_restored

pass
