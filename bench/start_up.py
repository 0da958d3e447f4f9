#!/usr/bin/env python3
"""Start-up cost of the program, each side run interleaved with its baseline.

1. `brambleton report KIND FILE` (text) against `cat FILE`, for every kind the
   program's usage names: median wall time of each, the ratio, and the
   report's peak memory (maximum resident set, from wait4). Goals: at most
   1.5x cat and 5 MB.
2. The windows' first frame (the start-up tips) against bench/bare_screen.c, a
   bare ncurses program drawing the same screen (cells and colours as tmux
   captures the program's own first frame): time from the start to the last
   byte of the first burst of output on an 80 x 25 pseudo-terminal. Goal: at
   most 1.2x.

  bench/start_up.py [--rounds N] [BINARY [FILE]]
  (defaults: build/brambleton, and a full field that every kind is made for,
  72 golfers in teams with par and hole handicaps, written by
  tests/browser/make_field.py; needs cc,
  tmux and the ncursesw development files; bench/peak_rss.c and
  bench/bare_screen.c are compiled on the fly)
Standard library only. Measure a release build (make build).
"""

import argparse
import fcntl
import os
import pty
import re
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
HERE = os.path.dirname(os.path.abspath(__file__))


def kinds_of(binary):
    """The report kinds, as the program's usage text lists them."""
    usage = subprocess.run([binary, "report"], capture_output=True, text=True).stderr
    block = re.search(r"^  KIND(.*?)^  N ", usage, re.S | re.M)
    if not block:
        sys.exit("start_up: the report usage names no kinds")
    return [w for w in re.findall(r"[a-z]+(?:-[a-z]+)*", block.group(1)) if w != "or"]


def run_once(argv):
    """Wall seconds and exit status of one run, output discarded."""
    devnull = os.open(os.devnull, os.O_WRONLY)
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)])
    _, status, _ = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    os.close(devnull)
    return elapsed, os.waitstatus_to_exitcode(status)


def peak_kb(helper, argv):
    """The command's peak resident set in kilobytes, started by bench/peak_rss.c."""
    kb, _ = subprocess.run([helper] + argv, capture_output=True, text=True, check=True).stdout.split()
    return int(kb)


def reports_against_cat(binary, file, rounds, helper):
    cat = [subprocess.run(["sh", "-c", "command -v cat"], capture_output=True, text=True).stdout.strip(), file]
    print(f"== report KIND FILE (text) against cat FILE, {rounds} interleaved rounds, medians")
    print(f"{'kind':22} {'report ms':>9} {'cat ms':>8} {'ratio':>6} {'peak MB':>8} {'cat MB':>7}")
    worst, most = 0.0, 0
    for kind in kinds_of(binary):
        report = [binary, "report", kind, file]
        for _ in range(5):  # warm the page cache
            run_once(report), run_once(cat)
        mine, theirs, refused = [], [], False
        for _ in range(rounds):
            t, status = run_once(report)
            if status not in (0, 1):
                sys.exit(f"start_up: {' '.join(report)} failed with {status}")
            refused = status == 1
            mine.append(t)
            theirs.append(run_once(cat)[0])
        rss = max(peak_kb(helper, report) for _ in range(5))
        cat_rss = max(peak_kb(helper, cat) for _ in range(5))
        ratio = statistics.median(mine) / statistics.median(theirs)
        worst, most = max(worst, ratio), max(most, rss)
        print(f"{kind:22} {statistics.median(mine) * 1e3:9.2f} {statistics.median(theirs) * 1e3:8.2f} "
              f"{ratio:6.2f} {rss / 1024:8.2f} {cat_rss / 1024:7.2f}{'  (refused: the file does not suit it)' if refused else ''}")
    print(f"worst ratio {worst:.2f} (goal 1.5), most memory {most / 1024:.2f} MB (goal 5)")


def first_burst_seconds(argv, env, settle=0.25):
    """Seconds from the start of argv on a new pseudo-terminal to the last byte
    of its first burst of output (then quiet for settle seconds)."""
    start = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        os.execve(argv[0], argv, env)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
    last = None
    while True:
        ready, _, _ = select.select([fd], [], [], settle if last else 5.0)
        if not ready:
            break
        try:
            if not os.read(fd, 65536):
                break
        except OSError:
            break
        last = time.perf_counter()
    os.kill(pid, signal.SIGTERM)
    try:
        while os.read(fd, 65536):
            pass
    except OSError:
        pass
    os.waitpid(pid, 0)
    os.close(fd)
    if last is None:
        sys.exit(f"start_up: {argv[0]} drew nothing")
    return last - start


def captured_first_frame(binary, env, path):
    """The program's first frame as tmux shows it, colours included."""
    socket = f"brambleton-bench-{os.getpid()}"
    tmux = ["tmux", "-L", socket, "-f", "/dev/null"]
    command = " ".join(f"{k}={v}" for k, v in (("TERM", env["TERM"]), ("LC_ALL", env["LC_ALL"])))
    subprocess.run(tmux + ["new-session", "-d", "-x", str(COLS), "-y", str(ROWS), f"env {command} {binary}"], check=True)
    try:
        deadline = time.time() + 10
        while time.time() < deadline:
            text = subprocess.run(tmux + ["capture-pane", "-p"], capture_output=True, text=True).stdout
            if "A Few Helpful Tips" in text:
                break
            time.sleep(0.05)
        time.sleep(0.3)
        screen = subprocess.run(tmux + ["capture-pane", "-p", "-e"], capture_output=True, check=True).stdout
    finally:
        subprocess.run(tmux + ["kill-server"], capture_output=True)
    with open(path, "wb") as out:
        out.write(screen)


def windows_against_bare(binary, rounds):
    env = dict(os.environ, TERM="xterm-256color", LC_ALL="C.UTF-8")
    with tempfile.TemporaryDirectory() as tmp:
        bare = os.path.join(tmp, "bare_screen")
        subprocess.run(["cc", "-O2", os.path.join(HERE, "bare_screen.c"), "-lncursesw", "-o", bare], check=True)
        screen = os.path.join(tmp, "screen.txt")
        captured_first_frame(binary, env, screen)
        mine, theirs = [], []
        for _ in range(3):
            first_burst_seconds([binary], env), first_burst_seconds([bare, screen], env)
        for _ in range(rounds):
            mine.append(first_burst_seconds([binary], env))
            theirs.append(first_burst_seconds([bare, screen], env))
    ratio = statistics.median(mine) / statistics.median(theirs)
    print(f"== the windows' first frame against a bare ncurses program drawing the same screen, "
          f"{rounds} interleaved rounds, medians")
    print(f"brambleton {statistics.median(mine) * 1e3:.2f} ms, bare ncurses {statistics.median(theirs) * 1e3:.2f} ms, "
          f"ratio {ratio:.2f} (goal 1.2)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("binary", nargs="?", default="build/brambleton")
    parser.add_argument("file", nargs="?")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    if not os.access(binary, os.X_OK):
        sys.exit(f"start_up: no program at {binary} (make build)")
    with tempfile.TemporaryDirectory() as tmp:
        helper = os.path.join(tmp, "peak_rss")
        subprocess.run(["cc", "-O2", os.path.join(HERE, "peak_rss.c"), "-o", helper], check=True)
        field = os.path.abspath(args.file) if args.file else os.path.join(tmp, "FIELD.GLF")
        if not args.file:
            subprocess.run([sys.executable, os.path.join(HERE, "..", "tests", "browser", "make_field.py"), field],
                           check=True)
        reports_against_cat(binary, field, args.rounds, helper)
    print()
    windows_against_bare(binary, max(args.rounds // 5, 10))


if __name__ == "__main__":
    main()
