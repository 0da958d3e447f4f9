#!/usr/bin/env python3
"""Bytes a full-screen program writes to its terminal, and how soon.

Runs PROGRAM under a pseudo-terminal of 80 x 25 with TERM=xterm-256color and
a UTF-8 locale, waits for the first frame (output that then stays quiet),
then types each STEP and counts what the program writes in answer. Start-up
time to the first frame is compared with a bare ncurses program
(setlocale + initscr + refresh + endwin, compiled on the fly with
`cc -lncursesw`), both run under the same kind of pseudo-terminal.

  bench/terminal_bytes.py build/brambleton F10 Down Down Right Escape M-f
  bench/terminal_bytes.py --arg tests/fixtures/x.GLF build/brambleton Tab 'text:Smith'

STEP is a key name (Escape Enter Tab BTab BSpace Up Down Left Right Home End
PageUp PageDown Insert Delete F1..F12), M-x for Alt + x, C-x for Ctrl + x,
text:WORDS for typed text, sleep:MS for a pause.
Standard library only.
"""

import argparse
import curses
import fcntl
import os
import pty
import select
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

ROWS, COLS = 25, 80
TERM = "xterm-256color"

BARE_PROGRAM = r"""
#include <curses.h>
#include <locale.h>
int main(void) {
    setlocale(LC_ALL, "");
    initscr();
    refresh();
    endwin();
    return 0;
}
"""

KEY_CAPS = {
    "Up": "kcuu1", "Down": "kcud1", "Left": "kcub1", "Right": "kcuf1",
    "Home": "khome", "End": "kend", "PageUp": "kpp", "PageDown": "knp",
    "Insert": "kich1", "Delete": "kdch1", "BTab": "kcbt",
    **{f"F{n}": f"kf{n}" for n in range(1, 13)},
}
PLAIN_KEYS = {"Escape": b"\x1b", "Enter": b"\r", "Tab": b"\t", "BSpace": b"\x7f", "Space": b" "}


def key_bytes(step):
    """The bytes a terminal of type TERM sends for a step (None: a pause)."""
    if step.startswith("sleep:"):
        return None
    if step.startswith("text:"):
        return step[len("text:"):].encode()
    if step in PLAIN_KEYS:
        return PLAIN_KEYS[step]
    if step in KEY_CAPS:
        value = curses.tigetstr(KEY_CAPS[step])
        if value is None:
            sys.exit(f"{TERM} has no {step} key")
        return value
    if len(step) == 3 and step[1] == "-" and step[0] in "MC":
        ch = step[2]
        return b"\x1b" + ch.encode() if step[0] == "M" else bytes([ord(ch.upper()) & 0x1F])
    sys.exit(f"unknown step {step!r}")


def spawn(argv):
    """Starts argv on a new pseudo-terminal of ROWS x COLS; returns (pid, fd)."""
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        env = dict(os.environ, TERM=TERM, LC_ALL="C.UTF-8", LINES=str(ROWS), COLUMNS=str(COLS))
        env.pop("NO_COLOR", None)
        try:
            os.execve(argv[0], argv, env)
        finally:
            os._exit(127)
    return pid, fd


def read_burst(fd, settle, limit=5.0):
    """Reads until the output has been quiet for `settle` seconds.
    Returns (bytes, time of first byte, time of last byte, ended)."""
    data = bytearray()
    first = last = None
    deadline = time.perf_counter() + limit
    while time.perf_counter() < deadline:
        ready, _, _ = select.select([fd], [], [], settle if data else limit)
        if not ready:
            if data:
                break
            continue
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            return bytes(data), first, last, True
        if not chunk:
            return bytes(data), first, last, True
        now = time.perf_counter()
        first = first if first is not None else now
        last = now
        data += chunk
    return bytes(data), first, last, False


def finish(pid, fd):
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    read_burst(fd, 0.05, limit=2.0)
    os.close(fd)
    os.waitpid(pid, 0)


def first_frame_ms(argv, settle):
    start = time.perf_counter()
    pid, fd = spawn(argv)
    data, _, last, _ = read_burst(fd, settle)
    finish(pid, fd)
    return (last - start) * 1000 if data else float("nan")


def bare_ncurses(tmp):
    source = os.path.join(tmp, "bare.c")
    binary = os.path.join(tmp, "bare")
    with open(source, "w") as f:
        f.write(BARE_PROGRAM)
    subprocess.run(["cc", "-O2", source, "-o", binary, "-lncursesw"], check=True)
    return binary


def bare_exit_ms(binary):
    """A bare initscr/endwin program: time until it has ended."""
    start = time.perf_counter()
    pid, fd = spawn([binary])
    read_burst(fd, 0.2)
    os.waitpid(pid, 0)
    end = time.perf_counter()
    os.close(fd)
    return (end - start) * 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("steps", nargs="*")
    parser.add_argument("--arg", action="append", default=[], help="argument for the program (repeatable)")
    parser.add_argument("--settle", type=float, default=150, help="ms of quiet that ends a frame (150)")
    parser.add_argument("--runs", type=int, default=20, help="start-up runs to take the median of (20)")
    args = parser.parse_args()
    settle = args.settle / 1000
    argv = [os.path.abspath(args.program), *args.arg]
    curses.setupterm(TERM, sys.stdout.fileno() if sys.stdout.isatty() else os.open(os.devnull, os.O_WRONLY))

    start = time.perf_counter()
    pid, fd = spawn(argv)
    frame, _, last, ended = read_burst(fd, settle)
    rows = [("first frame", len(frame), None, (last - start) * 1000 if frame else None)]
    if ended:
        sys.exit(f"{args.program} ended before any key:\n{frame.decode(errors='replace')}")
    for step in args.steps:
        keys = key_bytes(step)
        if keys is None:
            time.sleep(int(step.split(":", 1)[1]) / 1000)
            continue
        sent = time.perf_counter()
        os.write(fd, keys)
        data, first, last, ended = read_burst(fd, settle)
        rows.append((step, len(data),
                     (first - sent) * 1000 if first else None,
                     (last - sent) * 1000 if last else None))
        if ended:
            rows.append(("(program ended)", 0, None, None))
            break
    if not ended:
        finish(pid, fd)

    def ms(v):
        return "-" if v is None else f"{v:.1f}"

    print(f"{'step':<16}{'bytes':>8}{'first byte ms':>15}{'last byte ms':>14}")
    for name, count, first, last in rows:
        print(f"{name:<16}{count:>8}{ms(first):>15}{ms(last):>14}")
    keystrokes = [r for r in rows[1:] if r[0] != "(program ended)"]
    if keystrokes:
        counts = [r[1] for r in keystrokes]
        print(f"per keystroke: max {max(counts)} bytes, median {statistics.median(counts):.0f} bytes")

    if args.runs > 0:
        with tempfile.TemporaryDirectory() as tmp:
            bare = bare_ncurses(tmp)
            bare_times = [bare_exit_ms(bare) for _ in range(args.runs)]
        program_times = [first_frame_ms(argv, settle) for _ in range(args.runs)]
        print(f"start-up, median of {args.runs} runs under a pseudo-terminal:")
        print(f"  bare ncurses (setlocale, initscr, refresh, endwin; cc -lncursesw), to its exit: "
              f"{statistics.median(bare_times):.1f} ms")
        print(f"  {os.path.basename(args.program)}, to the last byte of its first frame: "
              f"{statistics.median(program_times):.1f} ms")


if __name__ == "__main__":
    main()
