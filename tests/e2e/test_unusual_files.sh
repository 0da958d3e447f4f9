#!/usr/bin/env bash
# The real program in an 80 x 25 tmux pane, given files that are not regular
# files: a FIFO named as the tournament is refused with the read-failure
# message instead of blocking, the signals still end the program with the
# terminal given back, and a --printer FIFO that nobody reads fails the print
# instead of freezing the windows.
source "$(dirname "$0")/lib.sh" "$@"
e2e_require pgrep procps

writer_pid=
trap 'stop_background "$writer_pid"; e2e_cleanup' EXIT

mkfifo "$E2E_DIR/PIPE.GLF"

# ---- A FIFO with a writer that never writes, then each signal ----
for entry in TERM:143 HUP:129; do
    sleep 100000 > "$E2E_DIR/PIPE.GLF" &
    writer_pid=$!
    start_program "$E2E_DIR/PIPE.GLF"
    wait_for "A Few Helpful Tips"
    send_key Enter
    wait_for "Can't open specified file."
    expect_screen "Not a regular file"
    send_key Enter
    wait_for "Open"
    # The Open dialog offers no FIFO.
    screen | grep -qF "PIPE.GLF" && fail "the Open dialog lists the FIFO"
    kill "-${entry%%:*}" "$(program_pid)"
    expect_eq "exit status after SIG${entry%%:*}" "${entry#*:}" "$(exit_status)"
    expect_terminal_restored
    stop_background "$writer_pid"
    writer_pid=
done

# ---- A printer FIFO without a reader: the print fails, the windows go on ----
mkfifo "$E2E_DIR/printer.fifo"
open_tournament --printer "$E2E_DIR/printer.fifo" "$FIXTURES/two_golfers.GLF"
send_key M-r
wait_for "Low Net..."
send_key n
wait_for ">> All Golfers"
send_key End Enter
wait_for "Low Net"
send_key M-p
wait_for "Copies"
send_key Enter
wait_for "Can't print standings." 5
expect_screen "No such device or address"
send_key Enter
wait_gone "Can't print standings."
exit_by_menu
expect_terminal_restored

pass
