# A private CUPS scheduler for the printing tests, sourced after lib.sh:
#
#   source "$(dirname "$0")/cups_lib.sh"
#   cups_require                     # SKIP (status 0) when cupsd is missing
#   cups_add_capture_queue capture   # before cups_start: a raw queue whose
#                                    # backend appends each job to $C/capture.out
#   cups_start                       # CUPS_SERVER points at it from now on
#   driverless_start office          # an IPP Everywhere printer, as queue "office"
#
# Everything lives under $E2E_DIR/cups; cupsd listens on a socket there, the
# driverless printer on a free loopback port. cups_cleanup (run on exit)
# stops what was started here.
#
# The program under test runs with CUPS_CLIENT_ENV (cups_program runs a
# command so): it talks to this cupsd only and sees none of the printers that
# DNS-SD announces, which on a shared bus include other tests' driverless
# printers and, on a real network, any printer in the building.

CUPSD=$(command -v cupsd || echo /usr/sbin/cupsd)
CUPS_EXEC=/usr/lib/cups/daemon/cups-exec
C="$E2E_DIR/cups"
CUPSD_PID=
IPPEVE_PID=
STARTED_DBUS_PID=
STARTED_AVAHI=
CUPS_CLIENT_ENV=()

cups_skip() {
    echo "SKIP: $(basename "$0"): $*"
    exit 0
}

cups_require() {
    [ -x "$CUPSD" ] || cups_skip "cupsd is not installed"
    [ -x "$CUPS_EXEC" ] || cups_skip "$CUPS_EXEC is missing"
    command -v lpstat >/dev/null 2>&1 || cups_skip "lpstat (cups-client) is not installed"
    unset BRAMBLETON_PRINTER LPDEST PRINTER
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
    : > "$C/conf/printers.conf"
    # Filters and the ipp backend run as the scheduler's unprivileged user:
    # they must reach their programs and the spool through these directories.
    chmod 0755 "$E2E_DIR" "$C" "$C/serverbin" "$C"/serverbin/*
    chmod 1777 "$C/tmp"
    # The backend: without arguments it lists its device; with them it
    # appends the job (the file argument, or standard input) to the file its
    # URI names. Mode 0700, so that a cupsd running as root runs it as root.
    cat > "$C/serverbin/backend/capture" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Capture to a file"'; exit 0; fi
out=${DEVICE_URI#capture:}
if [ -n "$6" ]; then cat "$6" >> "$out"; else cat >> "$out"; fi
BACKEND
    chmod 0700 "$C/serverbin/backend/capture"
    # The scheduler starts backends, and the driverless queue's filters, with
    # the system's own programs beside ours.
    ln -s "$CUPS_EXEC" "$C/serverbin/daemon/cups-exec"
    local f
    for f in /usr/lib/cups/filter/*; do ln -s "$f" "$C/serverbin/filter/"; done
    for f in /usr/lib/cups/backend/ipp; do [ -e "$f" ] && ln -s "$f" "$C/serverbin/backend/"; done
    trap 'cups_cleanup; e2e_cleanup' EXIT
}

# cups_add_capture_queue NAME [default] : a raw queue (no driver) that
# captures into $C/NAME.out, written into printers.conf before cups_start.
cups_add_capture_queue() {
    local tag=Printer
    [ "${2:-}" = default ] && tag=DefaultPrinter
    cat >> "$C/conf/printers.conf" <<CONF
<$tag $1>
DeviceURI capture:$C/$1.out
MakeModel Local Raw Printer
Info $1
Location Starter's hut
State Idle
Accepting Yes
Shared No
</$tag>
CONF
}

cups_start() {
    "$CUPSD" -f -c "$C/cupsd.conf" -s "$C/cups-files.conf" &
    CUPSD_PID=$!
    export CUPS_SERVER="$C/cups.sock"
    # libcups browses DNS-SD through avahi on the system bus: a bus address
    # that leads nowhere leaves it the scheduler's own queues.
    CUPS_CLIENT_ENV=("CUPS_SERVER=$CUPS_SERVER" "DBUS_SYSTEM_BUS_ADDRESS=unix:path=$C/no-system-bus")
    local start=$SECONDS
    until lpstat -r 2>/dev/null | grep -q "is running"; do
        [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && fail "cupsd did not start: $(tail -n 5 "$C/logs/error_log" 2>/dev/null)"
        kill -0 "$CUPSD_PID" 2>/dev/null || fail "cupsd ended: $(tail -n 5 "$C/logs/error_log" 2>/dev/null)"
        sleep 0.05
    done
}

# cups_program CMD ARG... : CMD run as the program under test is, with
# CUPS_CLIENT_ENV.
cups_program() {
    env "${CUPS_CLIENT_ENV[@]}" "$@"
}

# cups_wait_bytes FILE N : until FILE holds at least N bytes.
cups_wait_bytes() {
    local start=$SECONDS
    while [ "$(wc -c < "$1" 2>/dev/null || echo 0)" -lt "$2" ]; do
        [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] &&
            fail "the job did not reach $1: $(lpstat -W all -o 2>&1 | head -n 3); $(grep '^E' "$C/logs/error_log" | tail -n 3)"
        sleep 0.05
    done
}

# A DNS-SD responder for ippeveprinter: the system bus and avahi, started
# here only when they are not already running (and then stopped at the end).
# ippeveprinter ends the moment the avahi it registered with goes away, so an
# avahi that is on its way out (the one an earlier run stopped, one that lost
# its bus) is waited for, never taken; ours must answer on the bus, its host
# name settled, before the printer starts.
AVAHI_PID_FILE=/run/avahi-daemon/pid

# avahi_state : the avahi server's state on the system bus (2: running), or
# nothing when no avahi answers there.
avahi_state() {
    dbus-send --system --print-reply=literal --reply-timeout=2000 --dest=org.freedesktop.Avahi / \
        org.freedesktop.Avahi.Server.GetState 2>/dev/null | awk '{print $2}'
}

# pid_running PID : process PID is there and not a zombie (a daemon's parent
# need not reap it at once).
pid_running() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

# wait_pid_gone PID SECONDS : until process PID has ended; false when it has not.
wait_pid_gone() {
    local start=$SECONDS
    while pid_running "$1"; do
        [ $((SECONDS - start)) -ge "$2" ] && return 1
        sleep 0.05
    done
}

dnssd_start() {
    command -v avahi-daemon >/dev/null 2>&1 || cups_skip "avahi-daemon is not installed"
    command -v dbus-daemon >/dev/null 2>&1 || cups_skip "dbus-daemon is not installed"
    command -v dbus-send >/dev/null 2>&1 || cups_skip "dbus-send (dbus-bin) is not installed"
    local bus_pid avahi_pid start
    bus_pid=$(cat /run/dbus/pid 2>/dev/null)
    if [ -z "$bus_pid" ] || ! kill -0 "$bus_pid" 2>/dev/null || [ ! -S /run/dbus/system_bus_socket ]; then
        [ "$(id -u)" -eq 0 ] || cups_skip "the system bus is not running and only root can start it"
        mkdir -p /run/dbus
        # What a bus that ended without cleaning up left behind.
        rm -f /run/dbus/pid /run/dbus/system_bus_socket
        STARTED_DBUS_PID=$(dbus-daemon --system --fork --print-pid) || cups_skip "dbus-daemon could not start"
    fi
    if [ "$(avahi_state)" != 2 ]; then
        # An avahi that does not answer on this bus is ending (or stuck): it
        # may hold the pid file for a moment yet.
        avahi_pid=$(cat "$AVAHI_PID_FILE" 2>/dev/null)
        # A pid file left by an avahi that was killed, its number since taken by
        # another program, would make avahi-daemon refuse to start.
        if [ -n "$avahi_pid" ] && [ "$(cat "/proc/$avahi_pid/comm" 2>/dev/null)" != avahi-daemon ]; then
            [ "$(id -u)" -eq 0 ] && rm -f "$AVAHI_PID_FILE"
            avahi_pid=
        fi
        if [ -n "$avahi_pid" ] && pid_running "$avahi_pid" && [ -z "$(avahi_state)" ]; then
            wait_pid_gone "$avahi_pid" "$E2E_TIMEOUT" ||
                cups_skip "avahi-daemon (process $avahi_pid) runs but does not answer on the system bus"
        fi
        if [ -z "$(avahi_state)" ]; then
            [ "$(id -u)" -eq 0 ] || cups_skip "avahi-daemon is not running and only root can start it"
            avahi-daemon --no-drop-root --no-rlimits -D 2>/dev/null || cups_skip "avahi-daemon could not start"
            STARTED_AVAHI=$(cat "$AVAHI_PID_FILE" 2>/dev/null)
        fi
        start=$SECONDS
        until [ "$(avahi_state)" = 2 ]; do
            [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && cups_skip "avahi-daemon did not reach its running state"
            sleep 0.1
        done
    fi
}

# driverless_start QUEUE : ippeveprinter on a free loopback port, taking only
# PDF and PWG raster and keeping each job in $C/ippeve, added to cupsd as
# QUEUE with the driverless model. The printer is known by a name of this run
# alone, so that an ippeveprinter of another run on the same port is never
# taken for ours; the queue is ready (idle, accepting) on return.
driverless_start() {
    command -v ippeveprinter >/dev/null 2>&1 || cups_skip "ippeveprinter (cups-ipp-utils) is not installed"
    command -v ipptool >/dev/null 2>&1 || cups_skip "ipptool (cups-ipp-utils) is not installed"
    command -v lpadmin >/dev/null 2>&1 || cups_skip "lpadmin is not installed"
    [ -x /usr/lib/cups/filter/pdftopdf ] || cups_skip "the pdftopdf filter (cups-filters) is not installed"
    [ -x /usr/lib/cups/backend/ipp ] || cups_skip "the ipp backend of CUPS is not installed"
    dnssd_start
    mkdir -p "$C/ippeve"
    local port attempt start name
    for attempt in 1 2 3 4 5; do
        port=$((20000 + RANDOM % 40000))
        name="Brambleton test $$ $port"
        ippeveprinter -p "$port" -n localhost -d "$C/ippeve" -k -f application/pdf,image/pwg-raster \
            -l "Club house" "$name" > "$C/logs/ippeve.log" 2>&1 &
        IPPEVE_PID=$!
        start=$SECONDS
        while kill -0 "$IPPEVE_PID" 2>/dev/null; do
            ipptool -tv "ipp://localhost:$port/ipp/print" get-printer-attributes.test 2>/dev/null |
                grep -qF "printer-name (nameWithoutLanguage) = $name" && break 2
            [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && break
            sleep 0.1
        done
        stop_background "$IPPEVE_PID"
        IPPEVE_PID=
    done
    [ -n "$IPPEVE_PID" ] || cups_skip "ippeveprinter did not start: $(tail -n 3 "$C/logs/ippeve.log")"
    lpadmin -p "$1" -E -v "ipp://localhost:$port/ipp/print" -m everywhere -L "Club house" ||
        fail "lpadmin could not add the driverless queue"
    start=$SECONDS
    until lpstat -p "$1" 2>/dev/null | grep -q "is idle.*enabled" && lpstat -a "$1" 2>/dev/null | grep -q "accepting requests"; do
        [ $((SECONDS - start)) -ge "$E2E_TIMEOUT" ] && fail "the queue $1 is not ready: $(lpstat -p "$1" -a "$1" 2>&1)"
        sleep 0.05
    done
    driverless_alive
}

# driverless_alive : fails, saying why, when the driverless printer has ended.
driverless_alive() {
    kill -0 "$IPPEVE_PID" 2>/dev/null || fail "the driverless printer (ippeveprinter) ended: $(tail -n 3 "$C/logs/ippeve.log")"
}

# show_low_net GLF REPORT : opens the tournament and shows Low Net for all
# golfers; REPORT is what the report command printed for it.
show_low_net() {
    open_tournament "$1"
    send_key M-r
    wait_for "Low Net..."
    send_key n
    wait_for ">> All Golfers"
    send_key Down Down Enter
    wait_for "$(head -n 1 "$2")"
}

# Every daemon started here has ended on return: a next run must find none
# of them on its way out. The avahi and the bus started here stay only while
# another run's ippeveprinter still needs them (it would end with them); that
# run then finds them answering and leaves them as they are.
cups_cleanup() {
    stop_background "$IPPEVE_PID" "$CUPSD_PID"
    if [ -n "$STARTED_AVAHI" ] && command -v pgrep >/dev/null 2>&1 && pgrep -x ippeveprinter >/dev/null; then
        STARTED_AVAHI= STARTED_DBUS_PID=
    fi
    if [ -n "$STARTED_AVAHI" ]; then
        avahi-daemon --kill 2>/dev/null
        wait_pid_gone "$STARTED_AVAHI" 10 || kill -KILL "$STARTED_AVAHI" 2>/dev/null
    fi
    if [ -n "$STARTED_DBUS_PID" ]; then
        kill "$STARTED_DBUS_PID" 2>/dev/null
        wait_pid_gone "$STARTED_DBUS_PID" 10 || kill -KILL "$STARTED_DBUS_PID" 2>/dev/null
        rm -f /run/dbus/pid /run/dbus/system_bus_socket
    fi
    IPPEVE_PID= CUPSD_PID= STARTED_AVAHI= STARTED_DBUS_PID=
}
