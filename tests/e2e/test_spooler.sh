#!/usr/bin/env bash
# Printing through the system's spooler: without --printer and without
# BRAMBLETON_PRINTER the report window feeds `lp -o raw`. A private cupsd on a
# local socket, with a raw queue whose backend copies each job to a file,
# captures exactly what was printed. Skipped when cupsd or lp is missing.
source "$(dirname "$0")/lib.sh" "$@"

CUPSD=$(command -v cupsd || echo /usr/sbin/cupsd)
if [ ! -x "$CUPSD" ] || ! command -v lp >/dev/null 2>&1; then
    echo "SKIP: $(basename "$0"): cupsd or lp is not installed"
    exit 0
fi
CUPS_EXEC=/usr/lib/cups/daemon/cups-exec
if [ ! -x "$CUPS_EXEC" ]; then
    echo "SKIP: $(basename "$0"): $CUPS_EXEC is missing"
    exit 0
fi
unset BRAMBLETON_PRINTER LPDEST PRINTER

# ---- A private cupsd ----
C="$E2E_DIR/cups"
CAPTURED="$C/captured"
mkdir -p "$C"/{conf,spool,tmp,cache,state,logs,serverbin/backend,serverbin/filter,serverbin/daemon}
cat > "$C/cups-files.conf" <<CONF
ServerRoot $C/conf
RequestRoot $C/spool
TempDir $C/tmp
CacheDir $C/cache
StateDir $C/state
ServerBin $C/serverbin
DataDir /usr/share/cups
AccessLog $C/logs/access_log
ErrorLog $C/logs/error_log
PageLog $C/logs/page_log
FileDevice No
CONF
cat > "$C/cupsd.conf" <<CONF
Listen $C/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
# A raw queue (no PPD): the job reaches the backend unchanged.
cat > "$C/conf/printers.conf" <<CONF
<DefaultPrinter capture>
DeviceURI capture:$CAPTURED
State Idle
Accepting Yes
Shared No
</DefaultPrinter>
CONF
# The backend: without arguments it lists its device; with them it appends the
# job (the file argument, or standard input) to the file its URI names. Mode
# 0700, so that a cupsd running as root runs it as root.
cat > "$C/serverbin/backend/capture" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Capture to a file"'; exit 0; fi
out=${DEVICE_URI#capture:}
if [ -n "$6" ]; then cat "$6" >> "$out"; else cat >> "$out"; fi
BACKEND
chmod 0700 "$C/serverbin/backend/capture"
# The scheduler starts backends through its own helper.
ln -s "$CUPS_EXEC" "$C/serverbin/daemon/cups-exec"

CUPSD_PID=
stop_cupsd() {
    if [ -n "$CUPSD_PID" ]; then
        kill "$CUPSD_PID" 2>/dev/null
        wait "$CUPSD_PID" 2>/dev/null
        CUPSD_PID=
    fi
}
trap 'stop_cupsd; e2e_cleanup' EXIT

"$CUPSD" -f -c "$C/cupsd.conf" -s "$C/cups-files.conf" &
CUPSD_PID=$!
export CUPS_SERVER="$C/cups.sock"
start=$SECONDS
until lpstat -r 2>/dev/null | grep -q "is running"; do
    [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && fail "cupsd did not start: $(tail -n 5 "$C/logs/error_log" 2>/dev/null)"
    kill -0 "$CUPSD_PID" 2>/dev/null || fail "cupsd ended: $(tail -n 5 "$C/logs/error_log" 2>/dev/null)"
    sleep 0.05
done

GOLDEN=$(realpath "$FIXTURES/reports_golden.GLF")
"$BIN" report low-net "$GOLDEN" > "$E2E_DIR/low-net.txt" || fail "brambleton report low-net failed"

# print_low_net COPIES : opens the tournament, shows Low Net for all golfers
# and prints it.
print_low_net() {
    open_tournament "$GOLDEN"
    send_key M-r
    wait_for "Low Net..."
    send_key n
    wait_for ">> All Golfers"
    send_key Down Down Enter
    wait_for "$(head -n 1 "$E2E_DIR/low-net.txt")"
    send_key M-p
    wait_for "Copies"
    send_text "$1"
    send_key Enter
    wait_gone "Copies"
}

# leave_program : Exit in the report window, then File > Exit.
leave_program() {
    send_key M-x
    sleep 0.2
    exit_by_menu
}

# ---- Two copies through lp to the default destination ----
E2E_ENV=("CUPS_SERVER=$CUPS_SERVER" "LPDEST=capture")
print_low_net 2

expected_print "$GOLDEN" "$E2E_DIR/low-net.txt" 2 > "$E2E_DIR/expected.prn"
want=$(wc -c < "$E2E_DIR/expected.prn")
start=$SECONDS
while [ "$(wc -c < "$CAPTURED" 2>/dev/null || echo 0)" -lt "$want" ]; do
    [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] &&
        fail "the job did not reach the backend: $(lpstat -W all -o 2>&1 | head -n 3); $(grep '^E' "$C/logs/error_log" | tail -n 3)"
    sleep 0.05
done
cmp "$E2E_DIR/expected.prn" "$CAPTURED" || fail "captured bytes differ: $(od -c "$CAPTURED" | head -n 5)"
expect_screen "Low Net"
screen | grep -qF "Can't print standings." && fail "a message came after a good job"
leave_program

# ---- A queue that does not exist: the spooler's own text in the message ----
E2E_ENV=("CUPS_SERVER=$CUPS_SERVER" "LPDEST=nosuchqueue")
print_low_net 1
wait_for "Can't print standings."
# lp's own words (they vary between CUPS versions) come first.
expect_screen "lp: "
expect_screen "not exist"
send_key Enter
wait_gone "Can't print standings."
expect_eq "nothing more reached the backend" "$want" "$(wc -c < "$CAPTURED")"
leave_program

stop_cupsd
pass
