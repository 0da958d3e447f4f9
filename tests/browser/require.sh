# Sourced by the browser tests: CHROMIUM is the browser to drive, and the test
# ends as skipped (status 77) where chromium, node, python3 or the test's node
# packages are missing. HERE is the folder of the test.
CHROMIUM=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}

skip() { echo "SKIP: $*"; exit 77; }
[ -n "$CHROMIUM" ] || skip "chromium is not installed (scripts/install-deps installs it)"
command -v node >/dev/null || skip "node is not installed"
command -v python3 >/dev/null || skip "python3 is not installed"
[ -d "$HERE/../node_modules/puppeteer-core" ] || skip "puppeteer-core is not installed (run scripts/install-deps)"
