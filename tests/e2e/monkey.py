#!/usr/bin/env python3
"""A keyboard monkey for the real program on a pseudo-terminal of 80 x 25.

Seeded random input: typed keys, Alt + letter, function and navigation keys,
mouse reports, bracketed pastes (some without their end marker) and resizes,
with a bias towards sequences that open the windows, save and open files.
Every couple of seconds the terminal is made too small and the program must
answer with a redraw within a bounded time. Afterwards:

- the program never crashed and no sanitizer report was written;
- it never stalled;
- every tournament file it saved reads with the program's own reader
  (`brambleton report low-net FILE` exits 0 or 1, never 2).

Usage: monkey.py PROGRAM FIXTURES WORKDIR SEED SECONDS
"""

import atexit
import errno
import fcntl
import glob
import os
import pty
import pwd
import random
import select
import signal
import shutil
import struct
import subprocess
import sys
import tempfile
import termios
import time

STALL_LIMIT = 10.0     # seconds the program may take to answer a resize
PROBE_EVERY = 2.0      # seconds between two liveness probes
SANITIZER_MARKS = (b"AddressSanitizer", b"LeakSanitizer", b"UndefinedBehaviorSanitizer", b"runtime error:")

LETTERS = "abcdefghijklmnopqrstuvwxyz"
# What the monkey types into boxes: no "/" or ".", so that a typed file name
# never leaves the work directory or changes its extension rule's outcome.
TYPED = LETTERS + LETTERS.upper() + "0123456789 -,'\"&*?"
NAMED_KEYS = [
    b"\r", b"\x1b", b"\t", b"\x1b[Z", b"\x7f", b"\x1b[A", b"\x1b[B", b"\x1b[C", b"\x1b[D",
    b"\x1b[H", b"\x1b[F", b"\x1b[5~", b"\x1b[6~", b"\x1b[3~", b"\x1b[2~", b" ",
    b"\x1bOP", b"\x1bOQ", b"\x1bOR", b"\x1bOS", b"\x1b[15~", b"\x1b[17~", b"\x1b[18~",
    b"\x1b[19~", b"\x1b[20~", b"\x1b[21~", b"\x1b[23~", b"\x1b[24~",
    b"\x1b[1;2A", b"\x1b[1;5C", b"\x1b[1;3B",
]
# Sequences that lead into the windows: the menus and their items.
MACROS = [
    b"\x1bet", b"\x1beh", b"\x1bec", b"\x1bea", b"\x1bee",
    b"\x1brn\x1b[F\r", b"\x1brg\r", b"\x1brsf\r", b"\x1brsc\x1b[F\r", b"\x1brtg\r", b"\x1brtn\r", b"\x1brtb\r",
    b"\x1bfn", b"\x1bfo", b"\x1bfs", b"\x1bhf", b"\x1bha", b"\x1bhr",
    b"\x1bd", b"\x1bn", b"\x1bp", b"\x1bc", b"\x1bo", b"\x1by",
]
SAVE_NAMES = ["MONKEY", "Monkey1", "MONKEY2", "spring"]


def set_size(fd, rows, cols):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))


def mouse_report(rng, sgr):
    button = rng.choice([0, 0, 0, 64, 65])
    row, col = rng.randrange(25), rng.randrange(80)
    if sgr:
        press = b"\x1b[<%d;%d;%dM" % (button, col + 1, row + 1)
        return press + (b"\x1b[<%d;%d;%dm" % (button, col + 1, row + 1) if button == 0 else b"")
    press = b"\x1b[M" + bytes([32 + button, 33 + col, 33 + row])
    return press + (b"\x1b[M" + bytes([32 + 3, 33 + col, 33 + row]) if button == 0 else b"")


def typed(rng, n):
    return "".join(rng.choice(TYPED) for _ in range(n)).encode()


class Program:
    """The program on a pseudo-terminal, its output drained as it comes."""

    def __init__(self, argv, env, cwd, stderr_path, demote):
        self.stderr = open(stderr_path, "ab")
        pid, fd = pty.fork()
        if pid == 0:
            try:
                os.chdir(cwd)
                os.dup2(self.stderr.fileno(), 2)
                if demote is not None:
                    os.setgroups([])
                    os.setgid(demote[1])
                    os.setuid(demote[0])
                os.execve(argv[0], argv, env)
            finally:
                os._exit(127)
        self.pid, self.fd = pid, fd
        set_size(fd, 25, 80)
        self.status = None
        self.last_output = time.monotonic()

    def drain(self, wait=0.0):
        """Reads what the program wrote; True when anything came."""
        got = False
        end = time.monotonic() + wait
        while True:
            left = max(0.0, end - time.monotonic())
            ready, _, _ = select.select([self.fd], [], [], left)
            if not ready:
                return got
            try:
                data = os.read(self.fd, 65536)
            except OSError as e:
                if e.errno == errno.EIO:   # the program has gone
                    return got
                raise
            if not data:
                return got
            got = True
            self.last_output = time.monotonic()
            wait = 0.0
            end = time.monotonic()

    def send(self, data):
        while data:
            ready = select.select([self.fd], [self.fd], [], 1.0)
            if self.fd in ready[0]:
                self.drain()
            if self.fd in ready[1]:
                try:
                    n = os.write(self.fd, data)
                except OSError as e:
                    if e.errno == errno.EIO:
                        return
                    raise
                data = data[n:]
            if self.finished():
                return

    def finished(self):
        if self.status is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status = status
        return self.status is not None

    def stop(self):
        if not self.finished():
            os.kill(self.pid, signal.SIGTERM)
            deadline = time.monotonic() + STALL_LIMIT
            while not self.finished() and time.monotonic() < deadline:
                self.drain(0.05)
            if not self.finished():
                os.kill(self.pid, signal.SIGKILL)
                _, self.status = os.waitpid(self.pid, 0)
                return False
        os.close(self.fd)
        self.stderr.close()
        return True


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def main():
    program, fixtures, work, seed, seconds = sys.argv[1:6]
    seed, seconds = int(seed), float(seconds)
    rng = random.Random(seed)
    os.makedirs(work, exist_ok=True)
    shutil.copy(os.path.join(fixtures, "two_golfers.GLF"), os.path.join(work, "SPRING.GLF"))
    shutil.copy(os.path.join(fixtures, "reports_golden.GLF"), os.path.join(work, "GOLDEN.GLF"))
    state = os.path.join(work, "state")
    stderr_path = os.path.join(work, "stderr.log")
    env = {
        "PATH": "/usr/bin:/bin", "TERM": "xterm-256color", "LC_ALL": "C.UTF-8", "HOME": work,
        "XDG_STATE_HOME": state,
        "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1"),
        "UBSAN_OPTIONS": os.environ.get("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1"),
    }
    # As root the program runs as nobody, so that wherever the dialogs wander
    # it can write only where anybody may. Nobody may not reach the build
    # (a clone in a private directory) nor the test's own directory, so the
    # program and the files it works on are copied to a directory of their
    # own that anybody may read, and the files are read back from there.
    demote = None
    if os.geteuid() == 0:
        try:
            nobody = pwd.getpwnam("nobody")
            demote = (nobody.pw_uid, nobody.pw_gid)
        except KeyError:
            pass
    if demote is not None:
        shared = tempfile.mkdtemp(prefix="brambleton-monkey-", dir="/tmp")
        atexit.register(shutil.rmtree, shared, True)
        os.chmod(shared, 0o755)
        copied = os.path.join(shared, "brambleton")
        shutil.copy(program, copied)
        os.chmod(copied, 0o755)
        program = copied
        shutil.copytree(work, os.path.join(shared, "work"))
        work = os.path.join(shared, "work")
        state = os.path.join(work, "state")
        env["HOME"], env["XDG_STATE_HOME"] = work, state
        for path in [work] + glob.glob(os.path.join(work, "*")):
            os.chmod(path, 0o777)
    sgr = b"kmous=\\E[<" in subprocess.run(["infocmp", "-1", env["TERM"]], capture_output=True).stdout
    argv = [program, "--printer", os.path.join(work, "printer.out"), "SPRING.GLF"]

    runs = 0
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        runs += 1
        p = Program(argv, env, work, stderr_path, demote)
        p.drain(1.0)
        next_probe = time.monotonic() + PROBE_EVERY
        while time.monotonic() < deadline and not p.finished():
            roll = rng.random()
            if roll < 0.30:
                p.send(rng.choice(MACROS))
            elif roll < 0.45:
                p.send(b"\x1b" + rng.choice(LETTERS).encode())
            elif roll < 0.65:
                p.send(rng.choice(NAMED_KEYS))
            elif roll < 0.78:
                p.send(typed(rng, rng.randrange(1, 6)))
            elif roll < 0.86:
                p.send(mouse_report(rng, sgr))
            elif roll < 0.90:
                end = b"\x1b[201~" if rng.random() < 0.8 else b""
                p.send(b"\x1b[200~" + typed(rng, rng.randrange(1, 40)) + b"\x1b\r" + end)
            elif roll < 0.95:
                # Out of whatever window is open (a lone Esc needs a pause
                # longer than the escape delay), then save under one of a few names.
                for _ in range(rng.randrange(1, 4)):
                    p.send(b"\x1b")
                    p.drain(0.06)
                p.send(b"\x1bfs")
                p.drain(0.05)
                p.send(rng.choice(SAVE_NAMES).encode() + b"\r")
            else:
                set_size(p.fd, rng.randrange(5, 40), rng.randrange(20, 120))
                p.drain(0.02)
                set_size(p.fd, 25, 80)
            p.drain(rng.choice([0.0, 0.005, 0.02]))
            if time.monotonic() >= next_probe and not p.finished():
                # Liveness: a resize to a size that is too small must be answered.
                p.drain(0.05)
                set_size(p.fd, 20, 70)
                if not p.drain(STALL_LIMIT) and not p.finished():
                    p.stop()
                    fail("seed %d: the program did not answer a resize within %ds" % (seed, STALL_LIMIT))
                set_size(p.fd, 25, 80)
                next_probe = time.monotonic() + PROBE_EVERY
        ended_by_itself = p.finished()
        if not p.stop():
            fail("seed %d: the program did not end on SIGTERM" % seed)
        status = p.status
        if os.WIFSIGNALED(status):
            fail("seed %d: the program was killed by signal %d" % (seed, os.WTERMSIG(status)))
        code = os.WEXITSTATUS(status)
        allowed = {0} if ended_by_itself else {0, 128 + signal.SIGTERM}
        if code not in allowed:
            fail("seed %d: exit status %d" % (seed, code))

    with open(stderr_path, "rb") as f:
        errors = f.read()
    for mark in SANITIZER_MARKS:
        if mark in errors:
            fail("seed %d: sanitizer report:\n%s" % (seed, errors.decode("utf-8", "replace")[-4000:]))

    saved = [f for f in glob.glob(os.path.join(work, "**", "*"), recursive=True)
             if f.lower().endswith(".glf") and os.path.isfile(f)]
    for f in saved:
        r = subprocess.run([program, "report", "low-net", f], capture_output=True)
        if r.returncode not in (0, 1):
            fail("seed %d: %s does not read back (status %d): %s" % (seed, f, r.returncode, r.stderr.decode()))
    print("seed %d: %d runs, %d tournament files read back" % (seed, runs, len(saved)))


if __name__ == "__main__":
    main()
