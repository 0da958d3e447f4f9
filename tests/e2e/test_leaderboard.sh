#!/usr/bin/env bash
# The live leaderboard in a real browser (headless chromium driven by
# puppeteer-core): `serve FILE` follows a save of the file, and `--serve`
# follows a score changed on the score sheet in the windows, each on "/"
# without a reload; /tv pages through the flights; the page fits a phone.
source "$(dirname "$0")/lib.sh" "$@"
e2e_require curl curl

HERE=$(cd "$(dirname "$0")" && pwd)
CHROMIUM=${CHROMIUM:-/usr/bin/chromium}
if ! command -v node >/dev/null || [ ! -x "$CHROMIUM" ] || [ ! -d "$HERE/../node_modules/puppeteer-core" ]; then
    echo "SKIP: needs node, $CHROMIUM and tests/node_modules (scripts/install-deps installs them)"
    exit 0
fi

cp "$FIXTURES/reports_golden.GLF" "$E2E_DIR/SPRING.GLF"

now_ms() { date +%s%3N; }

# browse URL WORK : starts the browser check on URL in the background; the
# caller makes the change once WORK/loaded.json exists.
browse() {
    mkdir -p "$2"
    timeout 120 node "$HERE/../browser/leaderboard.mjs" "$CHROMIUM" "$2" "$1" > "$2/result.json" 2> "$2/node.err" &
    BROWSER_PID=$!
    wait_for_file "$2/loaded.json" 60
}

# browsed WORK WHAT : the browser check's end; fails with its findings.
browsed() {
    local what=$2
    wait "$BROWSER_PID" || fail "browser check: $(cat "$1/result.json" "$1/node.err")"
    grep -q '"Ann Archer","78"' "$1/result.json" || fail "Ann's new gross is not in the table: $(cat "$1/result.json")"
    echo "change to page: $(sed -n 's/.*"changeToPageMs":\([0-9]*\).*/\1/p' "$1/result.json") ms ($what)"
}

# ---- serve FILE: a safe save (a new file renamed into place) shows ----
"$BIN" serve "$E2E_DIR/SPRING.GLF" --listen 127.0.0.1:0 > "$E2E_DIR/serve.out" 2> "$E2E_DIR/serve.err" &
SERVE_PID=$!
trap 'kill "$SERVE_PID" 2>/dev/null; e2e_cleanup' EXIT
wait_for_file "$E2E_DIR/serve.out" 10
URL=$(sed -n 's/^Leaderboard: //p' "$E2E_DIR/serve.out")
[ -n "$URL" ] || fail "serve named no address: $(cat "$E2E_DIR/serve.out" "$E2E_DIR/serve.err")"

browse "$URL" "$E2E_DIR/file"
# Ann Archer's hole 1 (line 31) goes from 4 to 9: gross 73 becomes 78.
awk 'NR == 31 { $0 = "9\r" } { print }' "$E2E_DIR/SPRING.GLF" > "$E2E_DIR/.SPRING.GLF.new"
mv "$E2E_DIR/.SPRING.GLF.new" "$E2E_DIR/SPRING.GLF"
now_ms > "$E2E_DIR/file/changed"
browsed "$E2E_DIR/file" "file saved"

# A damaged file keeps the standings and says why.
printf '"Spring"\r\n"bad\r\n' > "$E2E_DIR/.SPRING.GLF.new"
mv "$E2E_DIR/.SPRING.GLF.new" "$E2E_DIR/SPRING.GLF"
for ((i = 0; i < 40; ++i)); do
    page=$(curl -s "$URL")
    grep -q "Can&#39;t open specified file." <<<"$page" && break
    sleep 0.05
done
grep -q "Can&#39;t open specified file." <<<"$page" || fail "the read failure is not on the page"
grep -q ">Ann Archer</td>" <<<"$page" || fail "the last good standings are gone"
kill -TERM "$SERVE_PID"
wait "$SERVE_PID"
expect_eq "serve's exit status after SIGTERM" 0 "$?"

# ---- --serve: a score changed on the score sheet shows ----
cp "$FIXTURES/reports_golden.GLF" "$E2E_DIR/SPRING.GLF"
open_tournament --serve 127.0.0.1:0 "$E2E_DIR/SPRING.GLF"
wait_for "  Leaderboard: http://127.0.0.1:"
URL=$(screen | grep -o 'Leaderboard: http://[^ ]*' | head -n 1 | sed 's/^Leaderboard: //')
[ -n "$URL" ] || fail "no leaderboard address on the status line"

browse "$URL" "$E2E_DIR/windows"
send_key Enter                    # Edit the first golfer, Ann Archer
wait_for "Edit Existing Golfers"
wait_gone "  Leaderboard: http"   # the status line is back to normal after the first key
send_text "9"                     # replaces the 4 of hole 1
send_key M-d
now_ms > "$E2E_DIR/windows/changed"
wait_for "Golfer List"
browsed "$E2E_DIR/windows" "score sheet Done"

# Hostile clients leave the server serving and the windows taking keys: a
# POST, path traversals, and sockets that never finish their headers.
expect_eq "POST" 405 "$(curl -s -o /dev/null -w '%{http_code}' -X POST --data x "$URL")"
expect_eq "traversal" 404 "$(curl -s -o /dev/null -w '%{http_code}' --path-as-is "${URL}../../etc/passwd")"
expect_eq "encoded traversal" 404 "$(curl -s -o /dev/null -w '%{http_code}' "${URL}%2e%2e/%2e%2e/etc/passwd")"
port=${URL%/}
port=${port##*:}
slow=()
for ((i = 0; i < 20; ++i)); do
    exec {fd}<>"/dev/tcp/127.0.0.1/$port" || fail "could not connect to the leaderboard"
    printf 'GET / HTTP/1.1\r\nHost: localhost\r\n' >&"$fd"
    slow+=("$fd")
done
expect_eq "a page beside the slow clients" 200 "$(curl -s -o /dev/null -w '%{http_code}' --max-time 5 "$URL")"
send_key Enter                    # Edit: the score sheet again
wait_for "Edit Existing Golfers"
send_key M-d
wait_gone "Edit Existing Golfers"
wait_for "Golfer List"
for fd in "${slow[@]}"; do
    exec {fd}>&-
done

send_key Escape
wait_gone "Golfer List"
send_key M-f
wait_for "Exit"
send_key x
wait_for "Save SPRING.GLF?"
send_key n
expect_eq "exit status after File > Exit" 0 "$(exit_status)"

pass
