#!/usr/bin/env bash
# The heavy libraries are loaded on first use only: a text report of every
# kind, the windows' start and a walk through their menus load none of CUPS,
# cairo, fontconfig, libpaper or microhttpd (the dynamic loader's own record,
# LD_DEBUG), and the text path no ncurses either; a PDF does load cairo and
# the leaderboard microhttpd, so the record is seen to work. A library that
# cannot be loaded (the loader's test seam, BRAMBLETON_LIBRARIES) ends the
# command with status 4 and no file (for --serve before the windows start),
# and in the windows shows its message and leaves them running.
source "$(dirname "$0")/lib.sh" "$@"

HEAVY='lib(cups|cairo|fontconfig|paper|microhttpd)\.so'
GOLDEN=$FIXTURES/reports_golden.GLF

# loaded LOG... : the libraries the dynamic loader opened, one per line.
loaded() {
    sed -n 's/.*file=\([^ ]*\) .*/\1/p' "$@" | sort -u
}

# The kinds as the program's own usage text names them.
mapfile -t kinds < <("$BIN" report 2>&1 | sed -n '/^  KIND/,/^  N /p' | sed '$d' |
    grep -oE '[a-z]+(-[a-z]+)*' | grep -vx 'or')
[ "${#kinds[@]}" -ge 10 ] || fail "the usage names only ${#kinds[@]} kinds: ${kinds[*]}"

# ---- Text reports ----
for kind in "${kinds[@]}"; do
    LD_DEBUG=files LD_DEBUG_OUTPUT="$E2E_DIR/text-$kind" "$BIN" report "$kind" "$GOLDEN" >/dev/null 2>&1 || true
    libs=$(loaded "$E2E_DIR"/text-"$kind".*)
    [ -n "$libs" ] || fail "no loader record for $kind"
    if grep -E "$HEAVY|lib(ncursesw?|tinfo)\.so" <<<"$libs"; then
        fail "a text report of $kind loaded the libraries above"
    fi
done

# A PDF loads cairo: the record does see libraries opened on first use.
LD_DEBUG=files LD_DEBUG_OUTPUT="$E2E_DIR/pdf" "$BIN" report low-net "$GOLDEN" --format pdf --output "$E2E_DIR/x.pdf" ||
    fail "the PDF report failed"
loaded "$E2E_DIR"/pdf.* | grep -q 'libcairo\.so\.2' || fail "the PDF was made without loading cairo: $(loaded "$E2E_DIR"/pdf.*)"

# ---- A library missing: status 4, the message, no file ----
for soname in libcairo.so.2 libfontconfig.so.1 libpaper.so.1; do
    status=0
    BRAMBLETON_LIBRARIES="$soname=libbrambleton-missing.so.0" \
        "$BIN" report low-net "$GOLDEN" --format pdf --output "$E2E_DIR/missing.pdf" 2>"$E2E_DIR/err" || status=$?
    expect_eq "status without $soname" 4 "$status"
    grep -qE "^brambleton report: PDF output needs the [a-z ]+ library \([a-z0-9]+\); it could not be loaded: libbrambleton-missing\.so\.0: " \
        "$E2E_DIR/err" || fail "message without $soname: $(cat "$E2E_DIR/err")"
    [ ! -e "$E2E_DIR/missing.pdf" ] || fail "a file was written without $soname"
done

# ---- The leaderboard loads microhttpd; without it serve and --serve end with 4 ----
LD_DEBUG=files LD_DEBUG_OUTPUT="$E2E_DIR/serve" "$BIN" serve "$GOLDEN" --listen 127.0.0.1:0 >"$E2E_DIR/serve.out" 2>&1 &
server=$!
for _ in $(seq 100); do
    grep -q '^Leaderboard: ' "$E2E_DIR/serve.out" && break
    sleep 0.05
done
kill "$server"
wait "$server" || true
grep -q '^Leaderboard: ' "$E2E_DIR/serve.out" || fail "serve did not start: $(cat "$E2E_DIR/serve.out")"
loaded "$E2E_DIR"/serve.* | grep -q 'libmicrohttpd\.so\.12' ||
    fail "the leaderboard served without loading microhttpd: $(loaded "$E2E_DIR"/serve.*)"
MHD_MESSAGE='^brambleton: The leaderboard needs the microhttpd library \(libmicrohttpd12\); it could not be loaded: '
for words in "serve $GOLDEN --listen 127.0.0.1:0" "--serve 127.0.0.1:0 $GOLDEN"; do
    for instead in libbrambleton-missing.so.0 libz.so.1; do
        status=0
        # shellcheck disable=SC2086 # the words are split on purpose
        BRAMBLETON_LIBRARIES="libmicrohttpd.so.12=$instead" timeout 10 "$BIN" $words \
            </dev/null >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
        expect_eq "status of '$words' with $instead for microhttpd" 4 "$status"
        grep -qE "$MHD_MESSAGE" "$E2E_DIR/err" || fail "message of '$words' with $instead: $(cat "$E2E_DIR/err")"
        [ ! -s "$E2E_DIR/out" ] || fail "'$words' with $instead wrote: $(cat "$E2E_DIR/out")"
    done
done

# ---- The windows: start, menus, a report, Exit ----
cp "$GOLDEN" "$E2E_DIR/walk.GLF"
E2E_ENV=("LD_DEBUG=files" "LD_DEBUG_OUTPUT=$E2E_DIR/windows")
open_tournament "$E2E_DIR/walk.GLF"
send_key M-f
wait_for "Open Existing File"
send_key Down Down Right Left Escape
wait_gone "Open Existing File"
send_key Escape
send_key M-h
wait_for "│ About"
send_key Escape
wait_gone "│ About"
send_key Escape
send_key M-r
wait_for "Low Net..."
send_key n
wait_for ">> All Golfers"
send_key Down Down Enter
wait_for "Save As..."
send_key M-x
wait_gone "Save As..."
exit_by_menu
libs=$(loaded "$E2E_DIR"/windows.*)
[ -n "$libs" ] || fail "no loader record for the windows"
if grep -E "$HEAVY" <<<"$libs"; then
    fail "the windows loaded the libraries above without printing or a PDF"
fi

# ---- The windows without cairo: Save As PDF says why and they keep running ----
E2E_ENV=("BRAMBLETON_LIBRARIES=libcairo.so.2=libbrambleton-missing.so.0")
open_tournament "$E2E_DIR/walk.GLF"
send_key M-r
wait_for "Low Net..."
send_key n
wait_for ">> All Golfers"
send_key Down Down Enter
wait_for "Save As..."
send_key M-a
wait_for "walk-Low Net.pdf"
send_key Enter
wait_for "PDF output needs the cairo library (libcairo2); it could not be"
send_key Enter
wait_gone "PDF output needs"
[ ! -e "$E2E_DIR/walk-Low Net.pdf" ] || fail "a PDF was written without cairo"
expect_screen "Save As..."
send_key M-x
wait_gone "Save As..."
exit_by_menu

pass
