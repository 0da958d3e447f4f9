#!/usr/bin/env python3
"""The live leaderboard under load, on loopback.

Runs `PROGRAM --serve 127.0.0.1:PORT FIXTURE` (the windows, with the server)
under an 80 x 25 pseudo-terminal, and CLIENTS clients that each hold
/events open and fetch /standings.json once a second for SECONDS seconds.
Measures:
  - the fetches' latency (median, p99; goal p99 under 20 ms);
  - the program's CPU time over the load (goal under 5% of one core);
  - the windows' keystroke latency (key sent to first byte of the answer)
    with the load running, against the same program without --serve
    (goal: within 1 ms);
  - a score sheet's Done to the new standings on every client's /events
    (goal under 300 ms).
Bounded: CLIENTS connections of each kind, SECONDS seconds. Standard library only.

  bench/leaderboard_load.py build/brambleton [--clients 200] [--seconds 60]
"""

import argparse
import asyncio
import curses
import os
import shutil
import socket
import statistics
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from terminal_bytes import TERM, finish, key_bytes, read_burst, spawn  # noqa: E402


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


class Windows:
    """The program under a pseudo-terminal, past the tips to the golfer list."""

    def __init__(self, argv):
        self.pid, self.fd = spawn(argv)
        read_burst(self.fd, 0.3)
        self.press("Enter")

    def press(self, step, settle=0.05):
        sent = time.perf_counter()
        os.write(self.fd, key_bytes(step))
        data, first, _, _ = read_burst(self.fd, settle)
        return (first - sent) * 1000 if first else None

    def keystrokes(self, count):
        """Down and Up in the golfer list; ms to the first byte of each answer."""
        return [ms for i in range(count) if (ms := self.press("Down" if i % 2 == 0 else "Up")) is not None]

    def close(self):
        finish(self.pid, self.fd)


async def load(port, clients, seconds, events, fetches):
    """CLIENTS clients, each holding /events and fetching /standings.json
    once a second; events gets (client, arrival time) of each "id:" line."""
    stop = time.perf_counter() + seconds

    async def follow(client):
        reader, writer = await asyncio.open_connection("127.0.0.1", port)
        writer.write(b"GET /events HTTP/1.1\r\nHost: localhost\r\n\r\n")
        await writer.drain()
        try:
            while time.perf_counter() < stop:
                line = await asyncio.wait_for(reader.readline(), timeout=max(0.1, stop - time.perf_counter()))
                if not line:
                    break
                if line.startswith(b"id: "):
                    events.append((client, int(line[4:]), time.perf_counter()))
        except asyncio.TimeoutError:
            pass
        writer.close()

    async def fetch(client):
        await asyncio.sleep(client / clients)   # spread over the second
        reader, writer = await asyncio.open_connection("127.0.0.1", port)
        while time.perf_counter() < stop:
            start = time.perf_counter()
            writer.write(b"GET /standings.json HTTP/1.1\r\nHost: localhost\r\n\r\n")
            await writer.drain()
            length = 0
            while (line := await reader.readline()) not in (b"\r\n", b""):
                if line.lower().startswith(b"content-length:"):
                    length = int(line.split(b":")[1])
            await reader.readexactly(length)
            fetches.append((time.perf_counter() - start) * 1000)
            await asyncio.sleep(max(0.0, start + 1 - time.perf_counter()))
        writer.close()

    await asyncio.gather(*(follow(c) for c in range(clients)), *(fetch(c) for c in range(clients)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--fixture", default="tests/fixtures/reports_golden.GLF")
    parser.add_argument("--clients", type=int, default=200)
    parser.add_argument("--seconds", type=int, default=60)
    parser.add_argument("--keys", type=int, default=200, help="keystrokes per measurement (200)")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    # A copy: the run ends with unsaved changes, kept in a recovery file beside it.
    work = tempfile.mkdtemp(prefix="leaderboard-load-")
    fixture = os.path.join(work, "LOAD.GLF")
    shutil.copyfile(args.fixture, fixture)
    curses.setupterm(TERM, os.open(os.devnull, os.O_WRONLY))

    plain = Windows([program, fixture])
    without = plain.keystrokes(args.keys)
    plain.close()

    port = free_port()
    served = Windows([program, "--serve", f"127.0.0.1:{port}", fixture])
    events, fetches = [], []
    loop = asyncio.new_event_loop()
    thread = threading.Thread(target=lambda: loop.run_until_complete(load(port, args.clients, args.seconds, events, fetches)))
    cpu_before, wall_before = cpu_seconds(served.pid), time.perf_counter()
    thread.start()
    time.sleep(min(5, args.seconds / 4))   # every client connected
    loaded = served.keystrokes(args.keys)

    # A score sheet's Done: the first golfer's hole 1 becomes 9.
    served.press("Enter", settle=0.2)
    served.press("text:9")
    before = len(events)
    done = time.perf_counter()
    served.press("M-d", settle=0.2)
    time.sleep(1)
    arrivals = [at for _, version, at in events[before:] if at >= done]
    thread.join()
    cpu = cpu_seconds(served.pid) - cpu_before
    wall = time.perf_counter() - wall_before
    served.close()
    shutil.rmtree(work, ignore_errors=True)

    print(f"clients: {args.clients} holding /events and fetching /standings.json once a second for {args.seconds} s")
    print(f"fetches: {len(fetches)}, median {statistics.median(fetches):.2f} ms, p99 {percentile(fetches, 99):.2f} ms,"
          f" max {max(fetches):.2f} ms")
    print(f"program CPU during the load: {cpu:.2f} s in {wall:.1f} s = {100 * cpu / wall:.2f}% of one core")
    print(f"keystroke without --serve: median {statistics.median(without):.3f} ms, p99 {percentile(without, 99):.3f} ms")
    print(f"keystroke under the load:  median {statistics.median(loaded):.3f} ms, p99 {percentile(loaded, 99):.3f} ms")
    if arrivals:
        latencies = [(at - done) * 1000 for at in arrivals]
        print(f"Done to /events: {len(latencies)} clients, median {statistics.median(latencies):.1f} ms,"
              f" max {max(latencies):.1f} ms")
    else:
        print("Done to /events: no event arrived")


if __name__ == "__main__":
    main()
