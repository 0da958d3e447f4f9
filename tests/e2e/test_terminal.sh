#!/usr/bin/env bash
# The real program in an 80 x 25 tmux pane: the command line answers plainly
# and leaves the terminal as it found it.
source "$(dirname "$0")/lib.sh" "$@"

start_program --version
expect_eq "exit status of --version" 0 "$(exit_status)"
wait_for "brambleton 2.0"
expect_terminal_restored

start_program --help
expect_eq "exit status of --help" 0 "$(exit_status)"
wait_for "Usage: brambleton [--printer DEST] [FILE]"
wait_for "brambleton report KIND FILE [--flight N]"
expect_terminal_restored

pass
