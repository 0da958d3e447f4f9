#!/usr/bin/env python3
"""The leaderboard (`brambleton serve`) side by side with nginx serving the same
bodies from files with the same headers (gzip where accepted, an ETag,
Cache-Control: no-cache), one nginx worker, a listen backlog of 4096 on both.
A 200-golfer tournament with par, five flights and teams.

Measures, each side's runs interleaved:
  - p99 latency and timeouts at CLIENTS concurrent clients (wrk, keep-alive,
    Accept-Encoding: gzip as a phone sends it) for /standings.json and /,
    the median over RUNS runs, and the ratio brambleton / nginx;
  - memory (resident set, summed over nginx's master and worker) at the end
    of a /standings.json run, and the ratio;
  - a safe save (a new file renamed into place) to every one of CLIENTS
    event streams: the delay from the rename to each stream's event, the
    streams held by several processes (--stream-workers) that stamp an
    event when epoll reports it, so that one client's reading of a
    thousand streams in turn is not counted as the server's delay;
  - the bytes one save costs at CLIENTS streams: every event, and the fetch
    of /standings.html (gzip, revalidated by its ETag) that each page makes
    after it, against an event that carried the whole sections.

  bench/leaderboard_nginx.py [build-bench/brambleton] [--clients 1000]
      [--runs 5] [--seconds 10] [--saves N] [--stream-workers 8] [--only-saves]
Needs wrk and nginx (scripts/install-deps --test installs them). Standard
library only besides.
"""

import argparse
import gzip
import json
import os
import re
import resource
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def tournament(seed):
    """200 golfers, 50 teams of four, five flights, par entered; seed changes one score."""
    lines = ['200,"Brambleton Club Championship","    10.00"']
    lines += ['"%s"' % d for d in ["Championship", "First Flight", "Second Flight", "Seniors", "Ladies"] + [""] * 5]
    lines += [str(h) for h in [7, 15, 3, 11, 1, 17, 9, 13, 5, 8, 16, 4, 12, 2, 18, 10, 14, 6]]
    par = [4, 5, 3, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4]
    for g in range(1, 201):
        deleted = g % 7 == 0
        name = "deleted" if deleted else "Golfer Number %03d" % g
        lines.append('"%s",%d,%d,%d,%d' % (name, (g * 7) % 37, 199 if deleted else (g + 3) // 4, 1 + g % 5, g % 3 % 2))
        scores = [par[h] - 1 + (g * 31 + h * 17) % 5 for h in range(18)]
        if g == 1:
            scores[0] = 3 + seed % 5
        lines += [str(s) for s in scores]
    lines += [str(p) for p in par]
    return ("\r\n".join(lines) + "\r\n").encode()


def safe_save(path, data):
    temporary = os.path.join(os.path.dirname(path), "." + os.path.basename(path) + ".new")
    with open(temporary, "wb") as f:
        f.write(data)
    os.rename(temporary, path)
    return time.perf_counter()


def fetch(url, gzip_ok):
    request = urllib.request.Request(url, headers={"Accept-Encoding": "gzip"} if gzip_ok else {})
    with urllib.request.urlopen(request) as r:
        return r.read(), dict(r.headers)


def rss_kb(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/status") as f:
                total += int(re.search(r"VmRSS:\s+(\d+)", f.read()).group(1))
        except (OSError, AttributeError):
            pass
    return total


def nginx_pids(master):
    children = subprocess.run(["pgrep", "-P", str(master)], capture_output=True, text=True).stdout.split()
    return [master] + [int(c) for c in children]


def start_nginx(root, port, work):
    conf = os.path.join(work, "nginx.conf")
    with open(conf, "w") as f:
        f.write(f"""daemon off;
master_process on;
worker_processes 1;
worker_rlimit_nofile 20000;
pid {work}/nginx.pid;
error_log {work}/nginx-error.log warn;
events {{ worker_connections 16000; multi_accept on; }}
http {{
  access_log off;
  client_body_temp_path {work}/body; proxy_temp_path {work}/proxy; fastcgi_temp_path {work}/fastcgi;
  uwsgi_temp_path {work}/uwsgi; scgi_temp_path {work}/scgi;
  sendfile on; tcp_nopush on; keepalive_requests 1000000; keepalive_timeout 60s;
  types {{ text/html html; application/json json; }}
  charset_types text/html; 
  server {{
    listen 127.0.0.1:{port} backlog=4096;
    root {root};
    gzip_static on; gzip_vary on;
    add_header Cache-Control no-cache;
    location = / {{ try_files /index.html =404; default_type "text/html; charset=utf-8"; }}
    location = /tv {{ try_files /tv.html =404; }}
  }}
}}
""")
    return subprocess.Popen(["nginx", "-c", conf, "-p", work], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def wrk(url, clients, seconds):
    out = subprocess.run(["wrk", "-t", "4", "-c", str(clients), "-d", f"{seconds}s", "--latency", "--timeout", "5s",
                          "-H", "Accept-Encoding: gzip", url], capture_output=True, text=True).stdout
    m = re.search(r"99%\s+([\d.]+)(us|ms|s)\b", out)
    p99 = float(m.group(1)) * {"us": 0.001, "ms": 1, "s": 1000}[m.group(2)] if m else float("nan")
    t = re.search(r"timeout (\d+)", out)
    r = re.search(r"Requests/sec:\s+([\d.]+)", out)
    return p99, int(t.group(1)) if t else 0, float(r.group(1)) if r else 0.0


def stream_worker(port, count, version, etag, pipe):
    """COUNT pages on /events, in a process of their own: tells the parent
    when all are open, stamps each event as it is seen (once per wake of
    epoll, for every stream the wake reports), then on the parent's word
    makes each page's fetch of /standings.html and sends back the stamps
    and the bytes of each page."""
    import selectors
    selector = selectors.DefaultSelector()
    streams = []
    for i in range(count):
        s = socket.create_connection(("127.0.0.1", port))
        s.sendall(f"GET /events?v={version} HTTP/1.1\r\nHost: localhost\r\n\r\n".encode())
        streams.append(s)
    state = {}
    for s in streams:
        got = b""
        while b": standings\n\n" not in got:
            got += s.recv(65536)
        s.setblocking(False)
        # Bytes after the opening comment: what the save brings.
        state[s] = bytearray(got.split(b": standings\n\n", 1)[1])
        selector.register(s, selectors.EVENT_READ)
    pipe.send("open")
    arrivals, received = [], []
    waiting = set(streams)
    while waiting:
        ready = selector.select(60)
        seen = time.perf_counter()
        if not ready:
            break
        for key, _ in ready:
            s = key.fileobj
            data = s.recv(65536)
            state[s] += data
            at = state[s].find(b"id: ")
            if at >= 0 and state[s].find(b"\n\n", at) >= 0:
                arrivals.append(seen)
                selector.unregister(s)
                waiting.discard(s)
    pipe.send(arrivals)
    pipe.recv()  # every stream of every worker has its event
    for s in streams:
        got = len(state[s])
        with socket.create_connection(("127.0.0.1", port)) as f:
            f.sendall(f"GET /standings.html HTTP/1.1\r\nHost: localhost\r\nAccept-Encoding: gzip\r\n"
                      f"If-None-Match: {etag}\r\nConnection: close\r\n\r\n".encode())
            while True:
                data = f.recv(65536)
                if not data:
                    break
                got += len(data)
        s.close()
        received.append(got)
    pipe.send(received)


def streams_and_save(port, clients, path, seed, workers):
    """CLIENTS pages on /events, held by WORKERS processes so that no one
    client's reading stands for the delay; one safe save; each page, on its
    event, fetches /standings.html as the page's script does (once every
    event is in, so that the fetches do not delay the reading of the other
    streams). Returns the delays (ms) from the rename to each event and the
    bytes each page received for the save (event and fetch)."""
    import multiprocessing
    etag = fetch(f"http://127.0.0.1:{port}/standings.html", True)[1].get("ETag", "")
    version = json.loads(fetch(f"http://127.0.0.1:{port}/standings.json", False)[0])["version"]
    context = multiprocessing.get_context("fork")
    pipes, processes = [], []
    for w in range(workers):
        count = clients // workers + (1 if w < clients % workers else 0)
        ours, theirs = context.Pipe()
        process = context.Process(target=stream_worker, args=(port, count, version, etag, theirs), daemon=True)
        process.start()
        pipes.append(ours)
        processes.append(process)
    for pipe in pipes:
        assert pipe.poll(60) and pipe.recv() == "open"
    time.sleep(0.5)
    saved_at = safe_save(path, tournament(seed))
    arrivals = []
    for pipe in pipes:
        assert pipe.poll(60)
        arrivals += [(a - saved_at) * 1000 for a in pipe.recv()]
    received = []
    for pipe in pipes:
        pipe.send("fetch")
    for pipe in pipes:
        assert pipe.poll(60)
        received += pipe.recv()
    for process in processes:
        process.join(10)
    return arrivals, received


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", nargs="?", default="build-bench/brambleton")
    parser.add_argument("--clients", type=int, default=1000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=int, default=10)
    parser.add_argument("--stream-workers", type=int, default=8, help="processes that hold the event streams")
    parser.add_argument("--saves", type=int, default=0, help="saves to measure (default: RUNS)")
    parser.add_argument("--only-saves", action="store_true", help="skip the wrk and memory runs")
    args = parser.parse_args()
    for tool in ("wrk", "nginx"):
        if not shutil.which(tool) and not os.path.exists(f"/usr/sbin/{tool}"):
            sys.exit(f"leaderboard_nginx: needs {tool} (scripts/install-deps --test)")
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, 20000), hard))
    os.environ["PATH"] += ":/usr/sbin"

    work = tempfile.mkdtemp(prefix="leaderboard-nginx-")
    os.chmod(work, 0o755)  # nginx's worker, when started as root, reads the files as nobody
    path = os.path.join(work, "BIG.GLF")
    with open(path, "wb") as f:
        f.write(tournament(0))
    port = free_port()
    serve = subprocess.Popen([os.path.abspath(args.program), "serve", path, "--listen", f"127.0.0.1:{port}"],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    serve.stdout.readline()
    base = f"http://127.0.0.1:{port}"
    root = os.path.join(work, "root")
    os.makedirs(root)
    sizes = {}
    for route, name in (("/", "index.html"), ("/tv", "tv.html"), ("/standings.json", "standings.json"),
                        ("/standings.html", "standings.html")):
        plain, _ = fetch(base + route, False)
        packed, headers = fetch(base + route, True)
        assert headers.get("Content-Encoding") == "gzip" and gzip.decompress(packed) == plain, route
        with open(os.path.join(root, name), "wb") as f:
            f.write(plain)
        with open(os.path.join(root, name + ".gz"), "wb") as f:
            f.write(packed)
        sizes[route] = (len(plain), len(packed))
    nginx_port = free_port()
    nginx = start_nginx(root, nginx_port, work)
    time.sleep(0.5)
    nginx_base = f"http://127.0.0.1:{nginx_port}"
    assert gzip.decompress(fetch(nginx_base + "/standings.json", True)[0]) == fetch(base + "/standings.json", False)[0]

    try:
        print(f"bodies (bytes, plain / gzip): " + ", ".join(f"{r} {p} / {g}" for r, (p, g) in sizes.items()))
        results = {}
        memory = {"brambleton": [], "nginx": []}
        for run in range(0 if args.only_saves else args.runs):
            for route in ("/standings.json", "/"):
                for side, url, pids in (("brambleton", base, lambda: [serve.pid]),
                                        ("nginx", nginx_base, lambda: nginx_pids(nginx.pid))):
                    p99, timeouts, rate = wrk(url + route, args.clients, args.seconds)
                    results.setdefault((route, side), []).append((p99, timeouts, rate))
                    if route == "/standings.json":
                        memory[side].append(rss_kb(pids()))
        if not args.only_saves:
            print(f"{args.clients} clients, {args.runs} interleaved runs of {args.seconds} s (wrk, keep-alive, gzip):")
            for route in ("/standings.json", "/"):
                line = []
                medians = {}
                for side in ("brambleton", "nginx"):
                    runs = results[(route, side)]
                    medians[side] = statistics.median(p for p, _, _ in runs)
                    line.append(f"{side} p99 {medians[side]:.1f} ms (runs {', '.join(f'{p:.0f}' for p, _, _ in runs)}),"
                                f" timeouts {sum(t for _, t, _ in runs)}, {statistics.median(r for _, _, r in runs):.0f} req/s")
                print(f"  {route}: " + "; ".join(line) + f"; ratio {medians['brambleton'] / medians['nginx']:.2f}")
            mb = {side: statistics.median(v) / 1024 for side, v in memory.items()}
            print(f"memory under load: brambleton {mb['brambleton']:.1f} MB, nginx {mb['nginx']:.1f} MB,"
                  f" ratio {mb['brambleton'] / mb['nginx']:.2f}")

        delays, per_save = [], []
        for run in range(args.saves or args.runs):
            # The last run's streams, closed by their clients, are let go at
            # the server's next keep-alive.
            time.sleep(7)
            arrivals, received = streams_and_save(port, args.clients, path, run + 1, args.stream_workers)
            delays.append((statistics.median(arrivals), max(arrivals), len(arrivals)))
            per_save.append(sum(received))
        print("save to every event stream (rename to event), per run: " +
              ", ".join(f"median {m:.1f} ms max {x:.1f} ms ({n} streams)" for m, x, n in delays))
        print(f"save to every event stream over {len(delays)} saves: median of medians"
              f" {statistics.median(m for m, _, _ in delays):.1f} ms, median of maxima {statistics.median(x for _, x, _ in delays):.1f} ms,"
              f" worst {max(x for _, x, _ in delays):.1f} ms; saves whose every stream had it within 50 ms:"
              f" {sum(x <= 50 for _, x, _ in delays)} of {len(delays)}")
        whole = len(fetch(base + "/standings.html", False)[0])
        before = args.clients * whole
        print(f"bytes for one save to {args.clients} pages (event and fetch): median {statistics.median(per_save) / 1e6:.2f} MB;"
              f" an event carrying the sections: {before / 1e6:.1f} MB; ratio {statistics.median(per_save) / before:.3f}")
    finally:
        serve.send_signal(signal.SIGTERM)
        nginx.send_signal(signal.SIGQUIT)
        serve.wait(10)
        nginx.wait(10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
