#!/usr/bin/env bash
# The real program in an 80 x 25 tmux pane: the command line answers plainly
# and leaves the terminal as it found it, on a signal or a crash too; a smaller
# terminal gets a notice; NO_COLOR means no colours; the mouse works.
source "$(dirname "$0")/lib.sh" "$@"
e2e_require pgrep procps

start_program --version
expect_eq "exit status of --version" 0 "$(exit_status)"
wait_for "brambleton 2.0"
expect_terminal_restored

start_program --help
expect_eq "exit status of --help" 0 "$(exit_status)"
# The help is longer than the screen: its end shows, its start is checked on
# standard output.
wait_for "--version        show the version"
expect_terminal_restored
help_text=$("$BIN" --help)
expect_eq "first line of --help" "Usage: brambleton [--printer DEST] [FILE]" "$(head -n 1 <<<"$help_text")"
grep -qF "brambleton report KIND FILE [--flight N]" <<<"$help_text" || fail "--help does not show the report command"

# ---- Every way out gives the terminal back ----
signals="INT:130 HUP:129"
# Sanitizer builds leave the crash handler out, so the sanitizer can report.
grep -qa __asan_init "$BIN" || signals="$signals SEGV:139"
for entry in $signals; do
    start_program "$FIXTURES/two_golfers.GLF"
    wait_for "A Few Helpful Tips"
    pid=$(program_pid)
    [ -n "$pid" ] || fail "no program process found"
    kill "-${entry%%:*}" "$pid"
    expect_eq "exit status after SIG${entry%%:*}" "${entry#*:}" "$(exit_status)"
    expect_terminal_restored
done

# ---- A suspend from outside gives the terminal back and takes it again ----
# (The pane has no job-control shell, so the kernel lets the program go on at
# once: it must then show the whole screen again and keep taking keys.)
start_program "$FIXTURES/two_golfers.GLF"
wait_for "A Few Helpful Tips"
send_key Enter
wait_for "Golfer List"
send_key M-f
wait_for "Open Existing File"
pid=$(program_pid)
[ -n "$pid" ] || fail "no program process found"
kill -TSTP "$pid"
sleep 0.5
expect_screen "Open Existing File"
expect_screen "Golfer List"
send_key Escape
sleep 0.3
screen | grep -qF "Open Existing File" && fail "the File menu did not close after the suspend"
exit_by_menu
expect_terminal_restored

# ---- A smaller terminal shows a notice and takes no keys until it is 80 x 25 ----
E2E_ENV=(NO_COLOR=1)
start_program "$FIXTURES/two_golfers.GLF"
wait_for "A Few Helpful Tips"
e2e_tmux resize-window -t "$E2E_TARGET" -x 70 -y 20
wait_for "Brambleton needs a terminal of 80 x 25."
expect_screen "This one is 70 x 20: please make it larger."
send_key Enter
sleep 0.2
e2e_tmux resize-window -t "$E2E_TARGET" -x 80 -y 25
wait_for "A Few Helpful Tips"
# NO_COLOR: attributes only, no colour sequences at all.
e2e_tmux capture-pane -p -e -t "$E2E_TARGET" | grep -qE $'\e\\[[0-9;]*(3[0-7]|4[0-7]|38|48)[;m]' &&
    fail "colours sent although NO_COLOR is set"
# A click on OK closes the tips; the golfer list comes up.
click 20 35
wait_for "Golfer List"
exit_by_menu
expect_terminal_restored

pass
