#!/usr/bin/env bash
# Printing on a driverless (IPP Everywhere) printer through CUPS: ippeveprinter
# taking only PDF and PWG raster, added to a private cupsd with the driverless
# model, beside a raw queue. The Print dialog lists both with their
# locations; the driverless printer gets a PDF holding the report, the raw
# queue chosen with the keys gets the line printer's exact bytes, and the
# line printer's bytes sent to the driverless printer, which refuses them, end
# in the failure message instead of a success. Skipped where cupsd,
# ippeveprinter or a DNS-SD responder cannot run.
source "$(dirname "$0")/lib.sh" "$@"
source "$(dirname "$0")/cups_lib.sh"

command -v pdftotext >/dev/null 2>&1 || cups_skip "pdftotext (poppler-utils) is not installed"
cups_require
cups_add_capture_queue capture
cups_start
driverless_start office
lpadmin -d office || fail "lpadmin -d failed"
CAPTURED="$C/capture.out"

# A copy of its own: a program still holding the fixture open (another test's,
# one left behind) must not stand in the way.
cp "$FIXTURES/reports_golden.GLF" "$E2E_DIR/reports_golden.GLF" || fail "no fixture reports_golden.GLF"
GOLDEN=$E2E_DIR/reports_golden.GLF
"$BIN" report low-net "$GOLDEN" > "$E2E_DIR/low-net.txt" || fail "brambleton report low-net failed"
E2E_ENV=("${CUPS_CLIENT_ENV[@]}")

show_low_net "$GOLDEN" "$E2E_DIR/low-net.txt"

# print_dialog : Print in the report window, up to the dialog.
print_dialog() {
    send_key M-p
    wait_for "Printer:"
}

# completed_jobs QUEUE : how many jobs the scheduler has finished on QUEUE.
completed_jobs() {
    lpstat -W completed -o "$1" 2>/dev/null | wc -l
}

# after_job QUEUE DONE : the job has been followed; a job still on its way is
# reported as sent (OK closes that message); a failure is never expected here.
# DONE is completed_jobs QUEUE from before the job: once the scheduler has
# finished one more, the program's verdict follows within its next look at
# the job, and no message after that means printed. No guess at how long
# rendering, the scheduler or the program's following take.
after_job() {
    local start=$SECONDS finished=
    wait_gone "Printer:"
    while [ $((SECONDS - start)) -lt 60 ]; do
        if screen | grep -qF "Can't print standings."; then
            driverless_alive
            fail "a good job was reported as failed"
        fi
        if screen | grep -qF "Standings sent to $1."; then
            send_key Enter
            wait_gone "Standings sent"
            return
        fi
        if [ -z "$finished" ] && [ "$(completed_jobs "$1")" -gt "$2" ]; then
            finished=$SECONDS
        fi
        [ -n "$finished" ] && [ $((SECONDS - finished)) -ge 3 ] && return
        sleep 0.1
    done
    driverless_alive
    fail "the job on $1 did not end: $(lpstat -l -o "$1" 2>&1 | head -n 6)"
}

# ---- The default queue is the driverless one: a PDF of two copies ----
print_dialog
expect_screen "capture                  Starter's hut"
expect_screen "office                   Club house"
send_text 2
before=$(completed_jobs office)
send_key Enter
after_job office "$before"
# office_done : until the scheduler has finished every job on office, so that
# the printer holds the whole document.
office_done() {
    local start=$SECONDS
    while [ -n "$(lpstat -o office 2>/dev/null)" ]; do
        driverless_alive
        [ $((SECONDS - start)) -ge 60 ] && fail "the PDF job did not finish: $(lpstat -l -o office 2>&1 | head -n 6)"
        sleep 0.2
    done
}
office_done
driverless_alive
ls "$C"/ippeve/*.pdf >/dev/null 2>&1 ||
    fail "no PDF reached the printer: $(grep '^E' "$C/logs/error_log" | tail -n 3); $(ls "$C/ippeve")"
pdf=$(ls "$C"/ippeve/*.pdf | head -n 1)
pdftotext -layout "$pdf" "$E2E_DIR/printed.txt" || fail "pdftotext could not read $pdf"
# Text extraction keeps the words and their order, not every blank between them.
sed -i -e 's/  */ /g' -e 's/ *$//' "$E2E_DIR/printed.txt"
grep -qF "Brambleton Spring Open" "$E2E_DIR/printed.txt" || fail "the tournament name is not on the page"
tail -n +2 "$E2E_DIR/low-net.txt" | sed -e 's/  */ /g' -e 's/ *$//' | grep -v '^$' | while IFS= read -r line; do
    grep -qF -- "$line" "$E2E_DIR/printed.txt" || fail "the PDF lacks the report line \"$line\""
done || exit 1

# ---- The raw queue, chosen with the keys: today's bytes ----
print_dialog
before=$(completed_jobs capture)
send_key Tab Up Enter
after_job capture "$before"
expected_print "$GOLDEN" "$E2E_DIR/low-net.txt" 1 > "$E2E_DIR/expected.prn"
cups_wait_bytes "$CAPTURED" "$(wc -c < "$E2E_DIR/expected.prn")"
cmp "$E2E_DIR/expected.prn" "$CAPTURED" || fail "captured bytes differ: $(od -c "$CAPTURED" | head -n 5)"

# ---- The line printer's bytes to the driverless printer: refused ----
office_done
driverless_alive
print_dialog
# The dialog opens on the queue last used, the raw one: Down leads back to
# the driverless printer.
send_key Tab Down M-l Enter
wait_for "Can't print standings." 15
driverless_alive
expect_screen "Unable to"
screen | grep -qF "Standings sent" && fail "a refused job was reported as sent"
send_key Enter
wait_gone "Can't print standings."

send_key M-x
sleep 0.2
exit_by_menu
pass
