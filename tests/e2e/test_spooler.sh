#!/usr/bin/env bash
# Printing through CUPS: without --printer and without BRAMBLETON_PRINTER the
# Print dialog lists the queues of a private cupsd. A raw queue (no driver)
# gets the line printer's bytes exactly; a stopped queue, and a system
# without queues, give a message and no success. Skipped when cupsd is
# missing.
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/cups_lib.sh"

cups_require
cups_add_capture_queue capture default
cups_start
CAPTURED="$C/capture.out"

# A copy of its own: a program still holding the fixture open (another test's,
# one left behind) must not stand in the way.
cp "$FIXTURES/reports_golden.GLF" "$E2E_DIR/reports_golden.GLF" || fail "no fixture reports_golden.GLF"
GOLDEN=$E2E_DIR/reports_golden.GLF
"$BIN" report low-net "$GOLDEN" > "$E2E_DIR/low-net.txt" || fail "brambleton report low-net failed"

# print_low_net : opens the tournament, shows Low Net for all golfers
# and presses Print.
print_low_net() {
    show_low_net "$GOLDEN" "$E2E_DIR/low-net.txt"
    send_key M-p
}

# leave_program : Exit in the report window, then File > Exit.
leave_program() {
    send_key M-x
    sleep 0.2
    exit_by_menu
}

E2E_ENV=("${CUPS_CLIENT_ENV[@]}")

# ---- Two copies to the default queue, a raw one: today's bytes ----
print_low_net
wait_for "Printer:"
expect_screen "capture                  Starter's hut"
send_text 2
send_key Enter
wait_gone "Copies"
expected_print "$GOLDEN" "$E2E_DIR/low-net.txt" 2 > "$E2E_DIR/expected.prn"
want=$(wc -c < "$E2E_DIR/expected.prn")
cups_wait_bytes "$CAPTURED" "$want"
cmp "$E2E_DIR/expected.prn" "$CAPTURED" || fail "captured bytes differ: $(od -c "$CAPTURED" | head -n 5)"
sleep 0.3
expect_screen "Low Net"
screen | grep -qF "Can't print standings." && fail "a message came after a good job"
screen | grep -qF "Standings sent" && fail "a printed job was reported as only sent"
leave_program

# ---- The same job from the print command ----
: > "$CAPTURED"
cups_program "$BIN" print low-net "$GOLDEN" --copies 2 2> "$E2E_DIR/print.err" ||
    fail "brambleton print failed with $?: $(cat "$E2E_DIR/print.err")"
cmp "$E2E_DIR/expected.prn" "$CAPTURED" || fail "the print command's bytes differ: $(od -c "$CAPTURED" | head -n 5)"
status=0
cups_program "$BIN" print low-net "$GOLDEN" --printer nosuchqueue 2> "$E2E_DIR/print.err" || status=$?
expect_eq "status for an unknown queue" 3 "$status"
grep -qF "Can't print standings." "$E2E_DIR/print.err" || fail "no failure message: $(cat "$E2E_DIR/print.err")"

# ---- A stopped queue: CUPS takes the job, the program says it failed ----
cupsdisable -r "Out for repair" capture || fail "cupsdisable failed"
status=0
cups_program "$BIN" print low-net "$GOLDEN" 2> "$E2E_DIR/print.err" || status=$?
expect_eq "status for a stopped queue" 3 "$status"
grep -qF "Out for repair" "$E2E_DIR/print.err" || fail "no reason from CUPS: $(cat "$E2E_DIR/print.err")"
print_low_net
wait_for "Printer:"
send_key Enter
wait_for "Can't print standings." 15
expect_screen "Out for repair"
send_key Enter
wait_gone "Can't print standings."
expect_eq "nothing more reached the backend" "$want" "$(wc -c < "$CAPTURED")"
[ -z "$(lpstat -o capture 2>/dev/null)" ] || fail "the failed job is still queued: $(lpstat -o capture)"
leave_program

# ---- No queues at all ----
lpadmin -x capture || fail "lpadmin -x failed"
print_low_net
wait_for "No printers are set up."
expect_screen "Can't print standings."
send_key Enter
wait_gone "No printers are set up."
leave_program

pass
