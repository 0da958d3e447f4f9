#!/usr/bin/env bash
# The Debian package: built by CPack from a build tree (or given as
# BRAMBLETON_DEB), it names only runtime libraries as dependencies and
# recommends the libraries the program loads on first use, holds the
# program, the manual page and the README, and its unpacked program runs
# --version and a report; `man --warnings` renders its page without a warning.
# Usage: test_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=${1:?usage: test_package.sh BUILD_DIR SOURCE_DIR}
source_dir=${2:?usage: test_package.sh BUILD_DIR SOURCE_DIR}
for tool in dpkg-deb man; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 0
  fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=${BRAMBLETON_DEB:-}
if [ -z "$deb" ]; then
  cpack --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$scratch/cpack.log")"
  deb=$(ls "$scratch"/pkg/brambleton_*.deb)
fi
[ -f "$deb" ] || fail "no package at $deb"

# The control file: runtime libraries only.
dpkg-deb --info "$deb" >"$scratch/info"
grep -q '^ Package: brambleton$' "$scratch/info" || fail "package name: $(cat "$scratch/info")"
depends=$(sed -n 's/^ Depends: //p' "$scratch/info")
[ -n "$depends" ] || fail "no Depends line"
case "$depends" in *libc6*) ;; *) fail "the C library is missing from Depends: $depends" ;; esac
# ncurses is linked in; the printing, PDF and leaderboard libraries are loaded
# on first use.
if grep -Eq 'libncursesw|libtinfo|libcups|libcairo|libfontconfig|libpaper|libmicrohttpd' <<<"$depends"; then
  fail "a library linked in or loaded on first use is in Depends: $depends"
fi
recommends=$(sed -n 's/^ Recommends: //p' "$scratch/info")
for package in libcups2 libcairo2 libfontconfig1 libpaper1 libmicrohttpd12; do
  case ", $recommends," in *", $package,"*) ;; *) fail "$package is not recommended: $recommends" ;; esac
done
if grep -Eq -- '-dev\b|gtest|gmock|benchmark|cmake|clang' <<<"$depends"; then
  fail "build or test packages in Depends: $depends"
fi

# The files.
dpkg-deb --contents "$deb" >"$scratch/contents"
for path in ./usr/bin/brambleton ./usr/share/man/man1/brambleton.1 ./usr/share/doc/brambleton/README.md; do
  grep -q " $path\$" "$scratch/contents" || fail "$path is not in the package: $(cat "$scratch/contents")"
done

# The unpacked program runs.
root=$scratch/root
dpkg-deb -x "$deb" "$root"
version=$("$root/usr/bin/brambleton" --version)
[ "$version" = "brambleton 2.0" ] || fail "--version gave: $version"
golden=$source_dir/tests/reports/golden/low_net_all.txt
"$root/usr/bin/brambleton" report low-net "$source_dir/tests/fixtures/reports_golden.GLF" >"$scratch/report" ||
  fail "report exited $?"
{ echo " Low Net"; tr -d '\r' <"$golden"; } >"$scratch/expected"
cmp -s "$scratch/report" "$scratch/expected" || fail "report differs: $(diff "$scratch/expected" "$scratch/report" | head)"

# The manual page renders, and man has nothing to warn about.
MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/brambleton.1" >"$scratch/man.txt" 2>"$scratch/man.err"
[ ! -s "$scratch/man.err" ] || fail "man warns: $(cat "$scratch/man.err")"
grep -q 'EXIT STATUS' "$scratch/man.txt" || fail "the page did not render: $(head "$scratch/man.txt")"

echo "package: ok ($(basename "$deb"))"
