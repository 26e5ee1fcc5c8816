#!/usr/bin/env python3
"""Measures the transfer session beside curl and lftp: bench_transfer.py BUILD/bench/transfer [--server NAME] [--runs N]
[--only PART]

All use the same real FTP server on 127.0.0.1, fetched by scripts/unpack-servers.sh; its files and the received ones are
in memory. The programs take turns in an order drawn anew for each run. The parts:

files    Files of 50 and 500 MB are received and sent. Printed are the median times of whole processes in seconds, from
         start to exit, and ours as a multiple of the others'.
lists    A folder of 5,000 files is listed at each of the servers. Our session asks for MLSD where the server knows it, as
         "curl -X MLSD" does; curl itself and lftp ask for LIST. The folder of 200,000 files is the one of --server.
window   The FTP window in the frame of the suite receives 500 MB and lists 5,000 and 200,000 files: how often the frame
         is painted, and the longest time in which it is not. Of the time from the click to the painted end the part after
         the server's last reply is shown too: rows are filled, or the file gets to the disk.

Of the session are printed too: the time from a command to its end (for a list until its rows are painted in a list of a
window), the longest time in which no event was handled, and the peak memory, resident and anonymous, for 50 and 500 MB.
"""

import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LAUNCHER = Path(__file__).resolve().parents[2] / "tests/support/servers/ftp_server.py"
MEGABYTE = 1_000_000
LONGEST = 300  # seconds for one run of a program of ours
SIZES = (50, 500)
SERVERS = ("vsftpd", "proftpd", "pure-ftpd", "pyftpdlib")
PARTS = ("files", "lists", "window")
FILES = 5000
MANY_FILES = 200_000


class Missing(Exception):
    """A server that cannot be used here."""


class Server:
    """A server of ftp_server.py that runs until its end."""

    def __init__(self, name, folder):
        self.root = folder / "root"
        state = folder / "state"
        self.root.mkdir(parents=True)
        state.mkdir()
        self.command = ["/usr/bin/python3", LAUNCHER, name, self.root, state]

    def __enter__(self):
        self.process = subprocess.Popen(self.command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline().strip()
        if not line or line.startswith("missing:"):
            self.process.wait()
            raise Missing(line or "the server does not start")
        self.port, self.user, self.password = line.split()
        return self

    def __exit__(self, *_):
        self.process.stdin.close()
        self.process.wait()

    def log_on(self):
        return [f"127.0.0.1:{self.port}", self.user, self.password]

    def url(self, name=""):
        return f"ftp://{self.user}:{self.password}@127.0.0.1:{self.port}/{name}"


def timed(command, **options):
    begin = time.perf_counter()
    output = subprocess.run(list(map(str, command)), check=True, stdout=subprocess.PIPE, **options).stdout
    return time.perf_counter() - begin, output


def offscreen(command):
    """Runs a program of ours: its time and the numbers that it prints."""
    seconds, output = timed(command, env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}, timeout=LONGEST)
    return seconds, list(map(int, output.split()))


class Clients:
    """The programs, each with its way to do the same."""

    def __init__(self, programs, server, local):
        self.program, self.server, self.local = programs / "bench_InternetTransfer", server, local
        self.details = {}  # of the session: lists of rows of numbers, by what was done

    def session(self, what, command):
        server = self.server
        seconds, numbers = offscreen([self.program, *server.log_on(), command])
        self.details.setdefault(what, []).append(numbers)
        return seconds

    def lftp(self, *commands):
        server = self.server
        script = ["set cmd:fail-exit yes", "set ftp:ssl-allow no",
                  f"open -u {server.user},{server.password} -p {server.port} 127.0.0.1",
                  *commands, "bye"]
        return timed(["lftp", "--norc", "-c", "; ".join(script)])[0]

    def get(self, name):
        target = self.local / name

        def clean(run):
            target.unlink(missing_ok=True)
            seconds = run()
            assert target.stat().st_size == (self.server.root / name).stat().st_size
            target.unlink()
            return seconds

        return {
            "ours": lambda: clean(lambda: self.session(f"GET {name}", f'GET "{name}" "{self.local}\\{name}"')),
            "curl": lambda: clean(lambda: timed(["curl", "-sS", "-o", target, self.server.url(name)])[0]),
            "lftp": lambda: clean(lambda: self.lftp(f"get {name} -o {target}")),
        }

    def put(self, name):
        source = self.local / f"source-{name}"
        target = self.server.root / f"source-{name}"

        def clean(run):
            target.unlink(missing_ok=True)
            seconds = run()
            assert target.stat().st_size == source.stat().st_size
            target.unlink()
            return seconds

        remote = source.name
        return {
            "ours": lambda: clean(lambda: self.session(f"PUT {name}", f'PUT "{self.local}\\{remote}" "{remote}"')),
            "curl": lambda: clean(lambda: timed(["curl", "-sS", "-T", source, self.server.url(remote)])[0]),
            "lftp": lambda: clean(lambda: self.lftp(f"put {source} -o {remote}")),
        }

    def knows_mlsd(self):
        return subprocess.run(["curl", "-sS", "-X", "MLSD", self.server.url()], capture_output=True).returncode == 0

    def list(self):
        ways = {
            "ours": lambda: self.session("DIR", "DIR"),
            "curl": lambda: timed(["curl", "-sS", self.server.url()])[0],
            "lftp": lambda: self.lftp("cls -1 > /dev/null"),
        }
        if self.knows_mlsd():
            ways["curl MLSD"] = lambda: timed(["curl", "-sS", "-X", "MLSD", self.server.url()])[0]
        return ways


def measure(clients, runs):
    times = {name: [] for name in clients}
    for _ in range(runs):
        for name in random.sample(list(clients), len(clients)):
            times[name].append(clients[name]())
    return {name: statistics.median(values) for name, values in times.items()}


OTHERS = ("curl", "curl MLSD", "lftp")


def show_heading():
    print(f"{'seconds':<26}{'ours':>10}" + "".join(f"{name:>11}" for name in OTHERS)
          + "".join(f"{'/ ' + name:>13}" for name in OTHERS))


def show(title, times):
    seconds = "".join(f"{times[name]:11.3f}" if name in times else f"{'-':>11}" for name in OTHERS)
    ratios = "".join(f"{times['ours'] / times[name]:13.2f}" if name in times else f"{'-':>13}" for name in OTHERS)
    print(f"{title:<26}{times['ours']:10.3f}{seconds}{ratios}", flush=True)


def show_details(details):
    print(f"\n{'session':<26}{'command':>9}{'pause':>9}{'RSS':>9}{'anonymous':>10}   (ms, ms, MiB, MiB)")
    for what, rows in details.items():
        command, pause, resident, anonymous = map(statistics.median, zip(*rows))
        print(f"{what:<26}{command:9.0f}{pause:9.0f}{resident / 1024:9.1f}{anonymous / 1024:10.1f}")


def make_file(path, megabytes):
    pattern = os.urandom(MEGABYTE)
    with path.open("wb") as file:
        for _ in range(megabytes):
            file.write(pattern)


def fill(folder, count):
    for i in range(count):
        (folder / f"holiday picture {i:06}.jpg").touch()


def bench_files(options, folder, local):
    with Server(options.server, folder / "files") as server:
        clients = Clients(options.programs, server, local)
        for size in SIZES:
            make_file(server.root / f"{size}MB", size)
            make_file(local / f"source-{size}MB", size)
            show(f"GET {size} MB", measure(clients.get(f"{size}MB"), options.runs))
            show(f"PUT {size} MB", measure(clients.put(f"{size}MB"), options.runs))
            (server.root / f"{size}MB").unlink()
            (local / f"source-{size}MB").unlink()
    return clients.details


def bench_list(options, name, folder, local, count, runs):
    title = f"{name}, {count:,} files"
    server = Server(name, folder / f"{name}-{count}")
    fill(server.root, count)
    try:
        with server:
            clients = Clients(options.programs, server, local)
            show(title, measure(clients.list(), runs))
            return {title: clients.details["DIR"]}
    except Missing as missing:
        print(f"{title:<26}{missing}")
        return {}


def bench_lists(options, folder, local):
    details = {}
    for name in SERVERS:
        details |= bench_list(options, name, folder, local, FILES, options.runs)
    return details | bench_list(options, options.server, folder, local, MANY_FILES, 1)


def show_window(title, rows):
    milliseconds, own, paints, gap, count = map(statistics.median, zip(*rows))
    print(f"{title:<26}{milliseconds:9.0f}{own:12.0f}{paints * 1000 / milliseconds:15.1f}{gap:14.0f}{count:10.0f}", flush=True)


def bench_window(options, folder, local):
    print(f"\n{'window':<26}{'ms':>9}{'after reply':>12}{'paints / s':>15}{'longest gap':>14}{'rows':>10}")
    program = options.programs / "bench_frmFTP"
    for count in (FILES, MANY_FILES):
        with Server(options.server, folder / f"window-{count}") as server:
            fill(server.root, count)
            runs = [offscreen([program, *server.log_on()])[1] for _ in range(options.runs)]
            show_window(f"list of {count:,}", runs)
    name = f"{SIZES[-1]}MB"
    with Server(options.server, folder / "window") as server:
        make_file(server.root / name, SIZES[-1])
        runs = []
        for _ in range(options.runs):
            runs.append(offscreen([program, *server.log_on(), name, local])[1])
            assert (local / name).stat().st_size == SIZES[-1] * MEGABYTE
            (local / name).unlink()
        show_window(f"receive {SIZES[-1]} MB", runs)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("programs", type=Path)
    parser.add_argument("--server", default="vsftpd", choices=SERVERS)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--only", choices=PARTS)
    options = parser.parse_args()
    parts = [options.only] if options.only else PARTS
    for tool in ("curl", "lftp"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is not installed")
    with tempfile.TemporaryDirectory(dir="/dev/shm") as name:
        folder = Path(name)
        folder.chmod(0o755)
        local = folder / "local"
        local.mkdir()
        print(f"{options.server}, load {os.getloadavg()[0]:.1f}")
        details = {}
        if parts != ["window"]:
            show_heading()
        if "files" in parts:
            details |= bench_files(options, folder, local)
        if "lists" in parts:
            details |= bench_lists(options, folder, local)
        if details:
            show_details(details)
        if "window" in parts:
            bench_window(options, folder, local)
        print(f"load {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
