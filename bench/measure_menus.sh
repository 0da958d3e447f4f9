#!/usr/bin/env bash
# Terminal bytes of the main window and its menus, measured with
# bench/terminal_bytes.py under an 80 x 25 pseudo-terminal:
#   1. start-up: the first frame (the tips), Enter (the main window), then
#      opening and moving within the File and Help menus by Alt + letter and
#      by F10, with the start-up time compared with a bare ncurses program;
#   2. with a tournament open: the Edit and Reports menus and a flight
#      submenu, reached through F10 from the golfer list beside the main window.
# Goals: first frame under 6 KB, under 400 bytes per menu keystroke, start-up
# under twice the bare ncurses program. Builds nothing; measure a release
# build, e.g.
#   bench/measure_menus.sh build-release/brambleton
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/brambleton}
fixture=${2:-tests/fixtures/reports_golden.GLF}
[ -x "$program" ] || { echo "measure_menus: no program at $program" >&2; exit 1; }

echo "== start-up, File and Help menus"
python3 bench/terminal_bytes.py "$program" \
    Enter M-f Down Down Up Escape Escape M-h Down Right Left Escape Escape \
    F10 Right Left Down Escape Escape

echo
echo "== with $(basename "$fixture") open: Edit, Reports, a flight submenu"
python3 bench/terminal_bytes.py --runs 0 --arg "$fixture" "$program" \
    Escape F10 Right Down Down Down Escape Right Down Enter Down Down Escape Down Enter Escape Escape Escape
