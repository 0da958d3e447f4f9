#!/usr/bin/env python3
"""Bytes per menu key against the floor: what the windows write for each key
of a menu walk, next to the fewest bytes that could show the same change.

Runs PROGRAM (and, with --before, an older build of it, the two one after the
other for each run) under an 80 x 25 pseudo-terminal of type xterm-256color
(bench/terminal_bytes.py starts it and types the keys), feeds everything it
writes through a small emulator of that terminal, and after each key compares
the screen with the one before: the cells whose character or look changed are
the key's changed cells. The floor of a key is

  - the changed cells' own UTF-8 bytes;
  - plus one cursor move for each run of changed cells in a row: the shortest
    of ESC [ row ; col H, and on the same row ESC [ n C or rewriting the
    unchanged gap;
  - plus one combined SGR for each change of attributes along the way:
    ESC [, only the codes that change joined by ';', then m (or ESC [ 0 ; ... m
    where that is shorter). A blank needs only its background (and underline
    or reverse video): its foreground, bold and dim are kept as they are.

The floor starts from the cursor and attributes that the measured program left
on the terminal before the key. For each key the script prints the bytes of
the older build (with --before), the bytes of PROGRAM, the floor and
PROGRAM / floor, and at the end the keys over the goal (1.2 x the floor) or
worse than the older build. With --before it also checks that both builds
show the same screen after every key.

  bench/menu_key_bytes.py build/brambleton
  bench/menu_key_bytes.py --before /tmp/brambleton-main build/brambleton
  bench/menu_key_bytes.py build/brambleton Enter M-f Down Escape
  bench/menu_key_bytes.py --arg tests/fixtures/reports_golden.GLF build/brambleton Escape F10 Right Down

Steps as in bench/terminal_bytes.py (Enter, Escape, Down, M-f, text:x, ...);
the default walk is Enter (closes the tips), Alt+F, Down, Down, Right, Left,
Esc, Alt+H, Esc, Alt+F, x. Builds nothing: measure release builds.
Standard library only.
"""

import argparse
import curses
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import terminal_bytes as tb  # noqa: E402  (the pseudo-terminal and the keys)

WALK = ["Enter", "M-f", "Down", "Down", "Right", "Left", "Escape", "M-h", "Escape", "M-f", "text:x"]
GOAL = 1.2
ROWS, COLS = tb.ROWS, tb.COLS
DEFAULT = -1  # the terminal's own colour


class Pen:
    """SGR state: colours (-1 default, 0..255) and four attributes."""
    __slots__ = ("fg", "bg", "bold", "dim", "ul", "rev")

    def __init__(self, fg=DEFAULT, bg=DEFAULT, bold=False, dim=False, ul=False, rev=False):
        self.fg, self.bg, self.bold, self.dim, self.ul, self.rev = fg, bg, bold, dim, ul, rev

    def key(self):
        return (self.fg, self.bg, self.bold, self.dim, self.ul, self.rev)

    def copy(self):
        return Pen(*self.key())


# SGR codes that set or clear attributes: code -> {field: value}.
SGR_FLAGS = {
    1: {"bold": True}, 2: {"dim": True}, 4: {"ul": True}, 7: {"rev": True},
    22: {"bold": False, "dim": False}, 24: {"ul": False}, 27: {"rev": False},
    39: {"fg": DEFAULT}, 49: {"bg": DEFAULT},
}
# Colour code ranges: (first code, field, first colour).
SGR_COLOURS = [(30, "fg", 0), (90, "fg", 8), (40, "bg", 0), (100, "bg", 8)]


def apply_sgr(pen, params):
    """ECMA-48 SGR as xterm reads it."""
    codes = [int(p) if p else 0 for p in params.split(";")] if params else [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            pen.__init__()
        elif c in SGR_FLAGS:
            for field, value in SGR_FLAGS[c].items():
                setattr(pen, field, value)
        elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
            setattr(pen, "fg" if c == 38 else "bg", codes[i + 2])
            i += 2
        else:
            for first, field, colour in SGR_COLOURS:
                if first <= c < first + 8:
                    setattr(pen, field, colour + c - first)
        i += 1


class Screen:
    """Just enough of xterm (am, xenl, bce) for what ncurses and the program send."""

    def __init__(self):
        self.pen = Pen()
        self.cells = [[(" ", Pen().key()) for _ in range(COLS)] for _ in range(ROWS)]
        self.row = self.col = 0
        self.wrap_pending = False
        self.autowrap = True
        self.top, self.bottom = 0, ROWS - 1
        self.saved = (0, 0)
        self.pending = b""
        self.last_char = " "

    def blank(self):
        return (" ", Pen(bg=self.pen.bg).key())

    def scroll_up(self):
        del self.cells[self.top]
        self.cells.insert(self.bottom, [self.blank() for _ in range(COLS)])

    def put(self, ch):
        if self.wrap_pending and self.autowrap:
            self.col = 0
            if self.row == self.bottom:
                self.scroll_up()
            else:
                self.row = min(self.row + 1, ROWS - 1)
            self.wrap_pending = False
        self.cells[self.row][self.col] = (ch, self.pen.key())
        self.last_char = ch
        if self.col == COLS - 1:
            self.wrap_pending = True
        else:
            self.col += 1

    def move(self, row, col):
        self.row = max(0, min(ROWS - 1, row))
        self.col = max(0, min(COLS - 1, col))
        self.wrap_pending = False

    def erase(self, row, c0, c1):
        for c in range(max(0, c0), min(COLS, c1)):
            self.cells[row][c] = self.blank()

    def csi(self, private, params, final):
        nums = [int(p) if p.isdigit() else 0 for p in params.split(";")] if params else []

        def n(i=0, default=1):
            return nums[i] if len(nums) > i and nums[i] > 0 else default

        if private:
            if final in "hl" and "7" in params.split(";"):
                self.autowrap = final == "h"
            return
        if final in "Hf":
            self.move(n(0) - 1, n(1) - 1)
        elif final == "d":
            self.move(n() - 1, self.col)
        elif final in "G`":
            self.move(self.row, n() - 1)
        elif final == "A":
            self.move(self.row - n(), self.col)
        elif final == "B":
            self.move(self.row + n(), self.col)
        elif final == "C":
            self.move(self.row, self.col + n())
        elif final == "D":
            self.move(self.row, self.col - n())
        elif final == "X":
            self.erase(self.row, self.col, self.col + n())
            self.wrap_pending = False
        elif final == "K":
            mode = nums[0] if nums else 0
            spans = {0: (self.col, COLS), 1: (0, self.col + 1), 2: (0, COLS)}
            self.erase(self.row, *spans.get(mode, (0, 0)))
        elif final == "J":
            mode = nums[0] if nums else 0
            if mode == 0:
                self.erase(self.row, self.col, COLS)
                for r in range(self.row + 1, ROWS):
                    self.erase(r, 0, COLS)
            elif mode == 1:
                for r in range(self.row):
                    self.erase(r, 0, COLS)
                self.erase(self.row, 0, self.col + 1)
            else:
                for r in range(ROWS):
                    self.erase(r, 0, COLS)
        elif final == "m":
            apply_sgr(self.pen, params)
        elif final == "b":
            for _ in range(n()):
                self.put(self.last_char)
        elif final == "r":
            self.top, self.bottom = n(0) - 1, n(1, ROWS) - 1
            self.move(0, 0)
        elif final == "s":
            self.saved = (self.row, self.col)
        elif final == "u":
            self.move(*self.saved)
        elif final in "@PLMST":
            sys.exit(f"menu_key_bytes: the emulator does not know CSI {final} (params {params!r})")
        # t (window operations) and the rest change no cell.

    def feed(self, data):
        data = self.pending + data
        self.pending = b""
        i = 0
        while i < len(data):
            b = data[i]
            if b == 0x1B:
                if i + 1 >= len(data):
                    self.pending = data[i:]
                    return
                nxt = data[i + 1]
                if nxt == ord("["):
                    j = i + 2
                    while j < len(data) and not 0x40 <= data[j] <= 0x7E:
                        j += 1
                    if j >= len(data):
                        self.pending = data[i:]
                        return
                    body = data[i + 2:j].decode()
                    private = body.startswith(("?", ">", "="))
                    self.csi(private, body.lstrip("?>=") if private else body, chr(data[j]))
                    i = j + 1
                elif nxt == ord("]"):
                    j = data.find(b"\x07", i)
                    if j < 0:
                        self.pending = data[i:]
                        return
                    i = j + 1
                elif nxt in b"()":
                    i += 3
                elif nxt == ord("7"):
                    self.saved = (self.row, self.col)
                    i += 2
                elif nxt == ord("8"):
                    self.move(*self.saved)
                    i += 2
                else:
                    i += 2  # ESC = , ESC > and other two-byte sequences
            elif b == 0x0D:
                self.move(self.row, 0)
                i += 1
            elif b == 0x0A:
                if self.row == self.bottom:
                    self.scroll_up()
                else:
                    self.move(self.row + 1, self.col)
                self.wrap_pending = False
                i += 1
            elif b == 0x08:
                self.move(self.row, self.col - 1)
                i += 1
            elif b < 0x20 or b == 0x7F:
                i += 1  # BEL, SI, SO
            else:
                length = 1 if b < 0x80 else 2 if b < 0xE0 else 3 if b < 0xF0 else 4
                if i + length > len(data):
                    self.pending = data[i:]
                    return
                self.put(data[i:i + length].decode())
                i += length

    def cursor(self):
        return (self.row, self.col, self.wrap_pending)


def shown(cell):
    """What a cell looks like: a blank shows only its background, underline
    and reverse video."""
    ch, (fg, bg, bold, dim, ul, rev) = cell
    if ch == " " and not ul and not rev:
        return (" ", bg)
    return cell


# ---- the floor ------------------------------------------------------------

def colour_code(c, base):
    if c == DEFAULT:
        return str(base + 9)
    if c < 8:
        return str(base + c)
    if c < 16:
        return str(base + 60 + c - 8)
    return f"{base + 8};5;{c}"


def needs(cell):
    """The pen fields a cell needs, as (fg, bg, bold, dim, ul, rev) with None
    for a field the cell does not show."""
    ch, key = cell
    if ch == " " and not key[4] and not key[5]:
        return (None, key[1], None, None, False, False)
    return key


def sgr_cost(pen, want):
    """Bytes of the shortest combined SGR that gives `pen` what `want` needs,
    and the pen after it (None: no SGR needed)."""
    fields = list(pen.key())
    if all(w is None or w == f for w, f in zip(want, fields)):
        return 0, pen
    after = [f if w is None else w for w, f in zip(want, fields)]
    fg, bg, bold, dim, ul, rev = after
    codes = []
    if (pen.bold and not bold) or (pen.dim and not dim):
        codes.append("22")
        codes += ["1"] if bold else []
        codes += ["2"] if dim else []
    else:
        codes += ["1"] if bold and not pen.bold else []
        codes += ["2"] if dim and not pen.dim else []
    if ul != pen.ul:
        codes.append("4" if ul else "24")
    if rev != pen.rev:
        codes.append("7" if rev else "27")
    if fg != pen.fg:
        codes.append(colour_code(fg, 30))
    if bg != pen.bg:
        codes.append(colour_code(bg, 40))
    # From a reset: the fields a cell does not show may stay at their defaults.
    reset = ["0"]
    reset_pen = Pen(*[(DEFAULT if i == 0 else False) if w is None else w for i, w in enumerate(want)])
    reset += ["1"] if reset_pen.bold else []
    reset += ["2"] if reset_pen.dim else []
    reset += ["4"] if reset_pen.ul else []
    reset += ["7"] if reset_pen.rev else []
    reset += [colour_code(reset_pen.fg, 30)] if reset_pen.fg != DEFAULT else []
    reset += [colour_code(reset_pen.bg, 40)] if reset_pen.bg != DEFAULT else []
    diff_len = 3 + len(";".join(codes))
    reset_len = 3 + len(";".join(reset))
    if reset_len < diff_len:
        return reset_len, reset_pen
    return diff_len, Pen(*after)


def floor_bytes(before, after, cursor, pen):
    """The floor of one key: see the top of this file."""
    total = 0
    pen = pen.copy()
    row, col, wrapped = cursor
    known = not wrapped
    for r in range(ROWS):
        c = 0
        while c < COLS:
            if shown(before[r][c]) == shown(after[r][c]):
                c += 1
                continue
            # A run of changed cells starts at c: move there.
            if not (known and row == r and col == c):
                target = f"\x1b[{r + 1};{c + 1}H"
                cost = len(target)
                if known and row == r and c > col:
                    cost = min(cost, len(f"\x1b[{c - col}C"))
                    gap = range(col, c)
                    if all(sgr_cost(pen, needs(after[r][g]))[0] == 0 for g in gap):
                        cost = min(cost, sum(len(after[r][g][0].encode()) for g in gap))
                total += cost
            while c < COLS and shown(before[r][c]) != shown(after[r][c]):
                cost, pen = sgr_cost(pen, needs(after[r][c]))
                total += cost + len(after[r][c][0].encode())
                c += 1
            row, col, known = r, c, c < COLS
    return total


# ---- running the walk ------------------------------------------------------

def walk(program, steps, settle, arguments=()):
    """Per step: (bytes written, screen before, screen after, cursor and pen
    before)."""
    pid, fd = tb.spawn([os.path.abspath(program), *arguments])
    screen = Screen()
    frame, _, _, ended = tb.read_burst(fd, settle)
    if ended:
        sys.exit(f"{program} ended before any key:\n{frame.decode(errors='replace')}")
    screen.feed(frame)
    results = []
    for step in steps:
        keys = tb.key_bytes(step)
        if keys is None:
            continue
        before = [list(r) for r in screen.cells]
        cursor, pen = screen.cursor(), screen.pen.copy()
        os.write(fd, keys)
        data, _, _, ended = tb.read_burst(fd, settle)
        screen.feed(data)
        results.append((len(data), before, [list(r) for r in screen.cells], cursor, pen))
        if ended:
            break
    if not ended:
        tb.finish(pid, fd)
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("steps", nargs="*")
    parser.add_argument("--arg", action="append", default=[], help="argument for the program (repeatable)")
    parser.add_argument("--before", help="an older build to compare with (e.g. main's release build)")
    parser.add_argument("--runs", type=int, default=3, help="walks of each build, median bytes (3)")
    parser.add_argument("--settle", type=float, default=150, help="ms of quiet that ends a key's output (150)")
    args = parser.parse_args()
    steps = args.steps or WALK
    settle = args.settle / 1000
    curses.setupterm(tb.TERM, os.open(os.devnull, os.O_WRONLY))

    now_runs, before_runs = [], []
    for _ in range(args.runs):
        if args.before:
            before_runs.append(walk(args.before, steps, settle, args.arg))
        now_runs.append(walk(args.program, steps, settle, args.arg))
    now = now_runs[0]
    failures = []
    if args.before:
        for i, (a, b) in enumerate(zip(before_runs[0], now)):
            if [[shown(c) for c in r] for r in a[2]] != [[shown(c) for c in r] for r in b[2]]:
                failures.append(f"after {steps[i]} the screens differ")

    head = f"{'key':<10}" + (f"{'before':>8}" if args.before else "") + f"{'now':>8}{'floor':>8}{'now/floor':>11}"
    if args.before:
        head += f"{'before/floor':>14}"
    print(head)
    for i, step in enumerate(steps[:len(now)]):
        count = statistics.median(run[i][0] for run in now_runs)
        _, before_screen, after_screen, cursor, pen = now[i]
        floor = floor_bytes(before_screen, after_screen, cursor, pen)
        ratio = count / floor if floor else float("inf") if count else 1.0
        line = f"{step:<10}"
        if args.before:
            old = statistics.median(run[i][0] for run in before_runs)
            line += f"{old:>8.0f}"
        line += f"{count:>8.0f}{floor:>8}{ratio:>11.2f}"
        if args.before:
            line += f"{(old / floor if floor else float('inf')):>14.2f}"
            if count > old:
                failures.append(f"{step} (key {i + 1}) writes more than before: {count:.0f} > {old:.0f}")
        if ratio > GOAL:
            failures.append(f"{step} (key {i + 1}) is {ratio:.2f} x its floor, over {GOAL}")
        print(line)
    print("goal: every menu key at most 1.2 x its floor" + (", none worse than before" if args.before else ""))
    for f in failures:
        print(f"  over: {f}")
    if not failures:
        print("  met")


if __name__ == "__main__":
    main()
