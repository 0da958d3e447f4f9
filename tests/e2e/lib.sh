# Helpers for driving the real program in a detached tmux session of exactly
# 80 x 25, on a tmux server of its own. Source it from a test script:
#
#   source "$(dirname "$0")/lib.sh" "$@"     # $1 = program, $2 = fixtures
#   start_program FILE.GLF
#   wait_for "File"
#   send_key M-f
#   ...
#
# Every failure prints the screen as it was and ends the script with status 1;
# the tmux server and the temporary directory go away on every way out.

set -u

BIN=${1:?usage: test_NAME.sh PROGRAM FIXTURES}
FIXTURES=${2:-}
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/brambleton-e2e.XXXXXX")
E2E_SOCKET="brambleton-e2e-$$-${RANDOM}"
E2E_TARGET="e2e"
# Environment of the program; a test may change it before start_program.
E2E_TERM=${E2E_TERM:-tmux-256color}
E2E_LOCALE=${E2E_LOCALE:-C.UTF-8}
E2E_ENV=()
E2E_TIMEOUT=${E2E_TIMEOUT:-10}

# e2e_require COMMAND PACKAGE : ends the test as skipped (status 0) when
# COMMAND is missing; scripts/install-deps --test installs PACKAGE.
e2e_require() {
    command -v "$1" >/dev/null 2>&1 && return 0
    echo "SKIP: $(basename "$0"): $1 is not installed (package $2; scripts/install-deps --test installs it)"
    rm -rf "$E2E_DIR"
    exit 0
}
e2e_require tmux tmux

e2e_tmux() {
    LC_ALL=C.UTF-8 tmux -L "$E2E_SOCKET" -f /dev/null "$@"
}

e2e_cleanup() {
    e2e_tmux kill-server >/dev/null 2>&1
    rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    if e2e_tmux has-session -t "$E2E_TARGET" >/dev/null 2>&1; then
        echo "---- screen (80 x 25) ----" >&2
        screen >&2
        echo "--------------------------" >&2
    fi
    exit 1
}

# start_program ARG... : runs "$BIN" ARG... in the session. The pane runs a
# small wrapper that records the terminal modes before and after the program
# and its exit status, then stays open so the screen can still be read.
start_program() {
    local run="$E2E_DIR/run.sh" arg var
    {
        echo 'cd "$1" || exit 99'
        printf 'export TERM=%q LC_ALL=%q\n' "$E2E_TERM" "$E2E_LOCALE"
        for var in "${E2E_ENV[@]+"${E2E_ENV[@]}"}"; do
            printf 'export %q\n' "$var"
        done
        echo 'stty -g > "$1/stty.before"'
        printf '%q' "$BIN"
        for arg in "$@"; do
            printf ' %q' "$arg"
        done
        printf '\n'
        echo 'status=$?'
        echo 'stty -g > "$1/stty.after"'
        echo 'echo "$status" > "$1/status.tmp" && mv "$1/status.tmp" "$1/status"'
        echo 'exec sleep 100000'
    } > "$run"
    rm -f "$E2E_DIR/status" "$E2E_DIR/stty.before" "$E2E_DIR/stty.after"
    if e2e_tmux has-session -t "$E2E_TARGET" >/dev/null 2>&1; then
        e2e_tmux respawn-pane -k -t "$E2E_TARGET" "bash $(printf %q "$run") $(printf %q "$E2E_DIR")" ||
            fail "could not restart the pane"
    else
        e2e_tmux start-server \; \
            set -g default-terminal "$E2E_TERM" \; \
            set -g escape-time 0 \; \
            set -g history-limit 0 \; \
            new-session -d -s "$E2E_TARGET" -x 80 -y 25 \
                "bash $(printf %q "$run") $(printf %q "$E2E_DIR")" \; \
            set -w -t "$E2E_TARGET" window-size manual \; \
            set -w -t "$E2E_TARGET" remain-on-exit on ||
            fail "could not start tmux"
    fi
}

# open_tournament ARG... : start_program ARG..., then Enter past the start-up
# tips to the golfer list of the tournament the arguments open.
open_tournament() {
    start_program "$@"
    wait_for "A Few Helpful Tips"
    send_key Enter
    wait_for "Golfer List"
}

# exit_by_menu : File > Exit from the main window; the program must end with 0.
exit_by_menu() {
    send_key M-f
    wait_for "Exit"
    send_key x
    expect_eq "exit status after File > Exit" 0 "$(exit_status)"
}

# send_text TEXT : types TEXT literally.
send_text() {
    e2e_tmux send-keys -t "$E2E_TARGET" -l -- "$1"
}

# send_key KEY... : tmux key names (Enter, Escape, Tab, BTab, F1, F10, Up,
# PageDown, M-f for Alt + f, C-q ...). An Escape is followed by a pause longer
# than the program's escape delay, so it is never merged with the next key into
# Alt + key; still wait for its effect on screen before relying on it.
send_key() {
    local k
    for k in "$@"; do
        e2e_tmux send-keys -t "$E2E_TARGET" "$k"
        if [ "$k" = Escape ]; then
            sleep 0.1
        fi
    done
}

# send_bytes HEX... : raw bytes to the program (e.g. a mouse report).
send_bytes() {
    e2e_tmux send-keys -t "$E2E_TARGET" -H "$@"
}

# Mouse reports as the pane's terminal type sends them: SGR (ESC [ < b;x;y M/m)
# where its terminfo says so, else the X10 form (ESC [ M b x y, offsets of 32).
# ROW and COL are 0-based screen cells.
e2e_mouse() {
    local button=$1 row=$2 col=$3 release=$4
    if infocmp -1 "$E2E_TERM" 2>/dev/null | grep -qF 'kmous=\E[<'; then
        local final=M
        [ "$release" = 1 ] && final=m
        send_bytes $(printf '\e[<%d;%d;%d%s' "$button" $((col + 1)) $((row + 1)) "$final" | od -An -tx1)
    else
        [ "$release" = 1 ] && button=3
        send_bytes 1b 5b 4d $(printf '%x %x %x' $((32 + button)) $((33 + col)) $((33 + row)))
    fi
}

# click ROW COL : press and release the left button.
click() {
    e2e_mouse 0 "$1" "$2" 0
    e2e_mouse 0 "$1" "$2" 1
}

# double_click ROW COL
double_click() {
    click "$1" "$2"
    click "$1" "$2"
}

# wheel up|down ROW COL : one notch of the wheel.
wheel() {
    local button=64
    [ "$1" = down ] && button=65
    e2e_mouse "$button" "$2" "$3" 0
}

# paste TEXT : as a terminal pastes it, inside bracketed-paste markers when the
# program asked for them.
paste() {
    e2e_tmux set-buffer -b e2e -- "$1"
    e2e_tmux paste-buffer -p -d -b e2e -t "$E2E_TARGET"
}

# stop_background PID... : ends processes the test started in the background
# and waits for them (empty PIDs are skipped).
stop_background() {
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
}

# screen : the 25 rows of the pane as text.
screen() {
    e2e_tmux capture-pane -p -t "$E2E_TARGET"
}

# screen_row N : row N (0 = top) of the pane, trailing blanks removed.
screen_row() {
    screen | sed -n "$(($1 + 1))p"
}

# cursor : "ROW COL" of the pane's cursor (0-based).
cursor() {
    e2e_tmux display -p -t "$E2E_TARGET" '#{cursor_y} #{cursor_x}'
}

# wait_for TEXT [SECONDS] : until TEXT shows on the screen; fails with the
# screen when it does not.
wait_for() {
    local text=$1 limit=${2:-$E2E_TIMEOUT} start=$SECONDS
    while ! screen | grep -qF -- "$text"; do
        if [ $((SECONDS - start)) -ge "$limit" ]; then
            fail "\"$text\" did not appear within ${limit}s"
        fi
        sleep 0.05
    done
}

# wait_for_file PATH [SECONDS] : until PATH has been written (not empty);
# fails when it is not.
wait_for_file() {
    local path=$1 limit=${2:-$E2E_TIMEOUT} start=$SECONDS
    while [ ! -s "$path" ]; do
        if [ $((SECONDS - start)) -ge "$limit" ]; then
            fail "$path was not written within ${limit}s"
        fi
        sleep 0.05
    done
}

# wait_gone TEXT [SECONDS] : until TEXT has left the screen.
wait_gone() {
    local text=$1 limit=${2:-$E2E_TIMEOUT} start=$SECONDS
    while screen | grep -qF -- "$text"; do
        if [ $((SECONDS - start)) -ge "$limit" ]; then
            fail "\"$text\" was still on the screen after ${limit}s"
        fi
        sleep 0.05
    done
}

# wait_file PATH [SECONDS] : until the file PATH exists; fails when it does not.
wait_file() {
    local path=$1 limit=${2:-$E2E_TIMEOUT} start=$SECONDS
    while [ ! -f "$path" ]; do
        if [ $((SECONDS - start)) -ge "$limit" ]; then
            fail "$path was not written within ${limit}s"
        fi
        sleep 0.05
    done
}

# save_typed NAME : File > Save with NAME typed over the offered name (an
# empty NAME keeps the offered one).
save_typed() {
    send_key M-f
    wait_for "Create New File"
    send_key s
    wait_for "Save As"
    [ -n "$1" ] && send_text "$1"
    send_key Enter
    wait_gone "Save As"
}

# exit_status [SECONDS] : waits for the program to end and prints its exit
# status (128 + N when signal N ended it).
exit_status() {
    local limit=${1:-$E2E_TIMEOUT} start=$SECONDS
    while [ ! -f "$E2E_DIR/status" ]; do
        if [ $((SECONDS - start)) -ge "$limit" ]; then
            fail "the program did not end within ${limit}s"
        fi
        sleep 0.05
    done
    cat "$E2E_DIR/status"
}

# program_pid : the process id of the running program.
program_pid() {
    local shell_pid
    shell_pid=$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_pid}')
    pgrep -P "$shell_pid" -x "$(basename "$BIN" | cut -c1-15)" | head -n 1
}

# stty_of_pane : the pane terminal's modes now (stty -g), e.g. while the
# program runs.
stty_of_pane() {
    stty -g < "$(e2e_tmux display -p -t "$E2E_TARGET" '#{pane_tty}')"
}

# expect_terminal_restored : after the program ended, the terminal's modes are
# those it found at start.
expect_terminal_restored() {
    exit_status >/dev/null
    local before after
    before=$(cat "$E2E_DIR/stty.before")
    after=$(cat "$E2E_DIR/stty.after")
    [ "$before" = "$after" ] || fail "terminal modes not restored: before $before, after $after"
}

# expected_print GLF REPORT COPIES : the bytes a printer receives for COPIES
# copies of a report of tournament file GLF, REPORT being what the report
# command printed for it (title line, then the text): each copy sets a left
# margin of four, puts the tournament name, the title and a rule above the text
# with CR LF line ends, and ends with a form feed; the job sets the margin back
# to zero.
expected_print() {
    local glf=$1 report=$2 copies=$3 name title copy
    name=$(head -n 1 "$glf" | cut -d'"' -f2)
    title=$(head -n 1 "$report")
    for copy in $(seq 1 "$copies"); do
        printf '\033l\004\r\n\r\n%s\r\n%s\r\n%s\r\n' "$name" "$title" "----------------------------------"
        tail -n +2 "$report" | sed 's/$/\r/'
        printf '\r\n\f'
    done
    printf '\033l\000'
}

# expect_screen TEXT : TEXT is on the screen now.
expect_screen() {
    screen | grep -qF -- "$1" || fail "expected \"$1\" on the screen"
}

# expect_eq WHAT EXPECTED ACTUAL
expect_eq() {
    [ "$2" = "$3" ] || fail "$1: expected \"$2\", got \"$3\""
}

# report_rows N : the first N text rows of the report window, its border and
# scroll bar taken off, trailing blanks removed.
report_rows() {
    screen | sed -n "3,$((2 + $1))p" | LC_ALL=C.UTF-8 sed -e 's/^..//' -e 's/...$//' -e 's/ *$//'
}

# expect_report_window KIND FILE : the window's caption and first rows are the
# report command's title and first lines for FILE (kept in $E2E_DIR/KIND.txt).
expect_report_window() {
    local out="$E2E_DIR/$1.txt" title lines n
    "$BIN" report "$1" "$2" > "$out" || fail "brambleton report $1 failed"
    title=$(head -n 1 "$out")
    n=$(($(wc -l < "$out") - 1))
    [ "$n" -gt 17 ] && n=17
    wait_for "$title"
    wait_for "$(sed -n 2p "$out" | sed 's/ *$//')"
    # The caption's frame takes its blanks: compare without them.
    expect_eq "report window caption" "${title# }" "$(screen_row 0 | LC_ALL=C.UTF-8 sed -e 's/^[═╔ ]*//' -e 's/[═╗ ]*$//')"
    lines=$(tail -n +2 "$out" | head -n "$n" | sed 's/ *$//')
    expect_eq "report window rows of $1" "$lines" "$(report_rows "$n")"
}

# choose_all_golfers N : the last item of an open flight submenu, after N flights.
choose_all_golfers() {
    wait_for ">> All Golfers"
    local i
    for i in $(seq 1 "$1"); do send_key Down; done
    send_key Enter
}

pass() {
    echo "PASS: $(basename "$0")"
}
