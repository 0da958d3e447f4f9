#!/usr/bin/env bash
# The real program in a stock xterm (its Alt sends 8-bit characters unless
# "meta sends escape" is on) on a private Xvfb display, driven with xdotool:
# Alt + letter opens the menus, the window title names the tournament, and at
# the end xterm has its own title and its own Alt behaviour back.
source "$(dirname "$0")/lib.sh" "$@"

for tool in Xvfb xterm xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (packages xvfb, xterm, xdotool)"
        exit 0
    fi
done

xvfb_pid=
xterm_pid=
trap 'stop_background "$xterm_pid" "$xvfb_pid"; e2e_cleanup' EXIT

# A display number nobody uses: Xvfb picks it and tells it on a descriptor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$E2E_DIR/display" > "$E2E_DIR/xvfb.log" 2>&1 &
xvfb_pid=$!
start=$SECONDS
until [ -s "$E2E_DIR/display" ]; do
    [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && fail "Xvfb did not start: $(cat "$E2E_DIR/xvfb.log")"
    sleep 0.05
done
export DISPLAY=":$(head -n 1 "$E2E_DIR/display")"
# The display is named once it is set up; wait until it also takes clients,
# so that xterm never races a server still starting (or one that failed).
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$E2E_DIR/xvfb.log")"
    [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && fail "Xvfb on $DISPLAY takes no clients: $(cat "$E2E_DIR/xvfb.log")"
    sleep 0.05
done

# The pane: the program, its exit status, then what the terminal sends for the
# next two keys (read raw), so that Alt can be checked once the program is gone.
cp "$FIXTURES/two_golfers.GLF" "$E2E_DIR/SPRING.GLF"
cat > "$E2E_DIR/xterm.sh" <<EOS
cd "$E2E_DIR" || exit 99
export LC_ALL=C.UTF-8 TERM=xterm
$(printf %q "$BIN") SPRING.GLF
echo \$? > status.tmp && mv status.tmp status
stty raw -echo
head -c 2 > after.keys
exec sleep 100000
EOS
LC_ALL=C.UTF-8 xterm -xrm 'XTerm*metaSendsEscape: false' -xrm 'XTerm*eightBitInput: true' \
    -geometry 80x25 -title "shell title" -e bash "$E2E_DIR/xterm.sh" > "$E2E_DIR/xterm.log" 2>&1 &
xterm_pid=$!

window=
start=$SECONDS
while [ -z "$window" ]; do
    [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && fail "no xterm window: $(cat "$E2E_DIR/xterm.log")"
    window=$(xdotool search --pid "$xterm_pid" 2>/dev/null | head -n 1)
    sleep 0.1
done
xdotool windowfocus --sync "$window" >/dev/null 2>&1

# wait_window_title TEXT
wait_window_title() {
    local start=$SECONDS
    while [ "$(xdotool getwindowname "$window" 2>/dev/null)" != "$1" ]; do
        [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] &&
            fail "window title \"$(xdotool getwindowname "$window")\", expected \"$1\""
        sleep 0.05
    done
}

wait_window_title "Brambleton - Untitled"   # the start-up tips
xdotool key Return
wait_window_title "Brambleton - SPRING.GLF"
# Alt + F opens the File menu and x chooses Exit: the program ends with 0.
xdotool key alt+f
sleep 0.3
xdotool key x
start=$SECONDS
until [ -f "$E2E_DIR/status" ]; do
    [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && fail "Alt + F did not open the File menu in xterm"
    sleep 0.05
done
expect_eq "exit status after File > Exit" 0 "$(cat "$E2E_DIR/status")"
wait_window_title "shell title"

# The terminal's own Alt is back: an 8-bit character (U+00E6 for Alt + f in
# UTF-8), not ESC f.
sleep 0.3
xdotool key alt+f
start=$SECONDS
until [ "$(stat -c %s "$E2E_DIR/after.keys" 2>/dev/null || echo 0)" -ge 2 ]; do
    [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && fail "xterm sent nothing for Alt + f after the program"
    sleep 0.05
done
expect_eq "Alt + f after the program" "c3 a6" "$(od -An -tx1 "$E2E_DIR/after.keys" | xargs)"

pass
