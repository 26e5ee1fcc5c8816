#!/usr/bin/env python3
"""Measures the transfer session beside curl and lftp: bench_transfer.py BUILD/bench/transfer/bench_InternetTransfer
[--server NAME] [--runs N]

All use the same real FTP server on 127.0.0.1, fetched by scripts/unpack-servers.sh; its files and the received ones are
in memory. A file of 500 MB is received and sent, and a folder of 5,000 files is listed. The programs take turns in an
order drawn anew for each run. Printed are the median times of whole processes in seconds, from start to exit, and ours
as a multiple of the others'. Of the session are printed too: the time from a command to its end (for a list until its
rows are painted in a list of a window), the longest time in which no event was handled, and the peak memory, resident
and anonymous, for 50 and 500 MB.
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
SIZES = (50, 500)
FILES = 5000
MANY_FILES = 200_000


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
            sys.exit(line or "the server does not start")
        self.port, self.user, self.password = line.split()
        return self

    def __exit__(self, *_):
        self.process.stdin.close()
        self.process.wait()

    def url(self, name=""):
        return f"ftp://{self.user}:{self.password}@127.0.0.1:{self.port}/{name}"


def timed(command, **options):
    begin = time.perf_counter()
    output = subprocess.run(list(map(str, command)), check=True, stdout=subprocess.PIPE, **options).stdout
    return time.perf_counter() - begin, output


class Clients:
    """The programs, each with its way to do the same."""

    def __init__(self, program, server, local):
        self.program, self.server, self.local = program, server, local
        self.details = {}  # of the session: lists of rows of numbers, by what was done

    def session(self, what, command):
        server = self.server
        environment = {**os.environ, "QT_QPA_PLATFORM": "offscreen"}
        seconds, output = timed([self.program, f"127.0.0.1:{server.port}", server.user, server.password, command],
                                env=environment)
        self.details.setdefault(what, []).append(list(map(int, output.split())))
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

    def list(self):
        return {
            "ours": lambda: self.session("DIR", "DIR"),
            "curl": lambda: timed(["curl", "-sS", self.server.url()])[0],
            "lftp": lambda: self.lftp("cls -1 > /dev/null"),
        }


def measure(clients, runs):
    times = {name: [] for name in clients}
    for _ in range(runs):
        for name in random.sample(list(clients), len(clients)):
            times[name].append(clients[name]())
    return {name: statistics.median(values) for name, values in times.items()}


def show(title, times):
    ours = times["ours"]
    print(f"{title:<22}" + "".join(f"{times[name]:9.3f}" for name in ("ours", "curl", "lftp"))
          + f"{ours / times['curl']:10.2f}{ours / times['lftp']:10.2f}", flush=True)


def show_details(details):
    print(f"\n{'session':<22}{'command':>9}{'pause':>9}{'RSS':>9}{'anonymous':>10}   (ms, ms, MiB, MiB)")
    for what, rows in details.items():
        command, pause, resident, anonymous = map(statistics.median, zip(*rows))
        print(f"{what:<22}{command:9.0f}{pause:9.0f}{resident / 1024:9.1f}{anonymous / 1024:10.1f}")


def make_files(clients, local):
    pattern = os.urandom(MEGABYTE)
    for size in SIZES:
        for path in (clients.server.root / f"{size}MB", local / f"source-{size}MB"):
            with path.open("wb") as file:
                for _ in range(size):
                    file.write(pattern)


def fill(folder, count):
    for i in range(count):
        (folder / f"holiday picture {i:06}.jpg").touch()


def bench_files(options, folder, local):
    with Server(options.server, folder / "files") as server:
        clients = Clients(options.program, server, local)
        make_files(clients, local)
        for size in SIZES:
            show(f"GET {size} MB", measure(clients.get(f"{size}MB"), options.runs))
            show(f"PUT {size} MB", measure(clients.put(f"{size}MB"), options.runs))
    return clients.details


def bench_list(options, folder, local, count, runs):
    server = Server(options.server, folder / f"list{count}")
    fill(server.root, count)
    with server:
        clients = Clients(options.program, server, local)
        show(f"list of {count:,}", measure(clients.list(), runs))
    return {f"DIR {count:,}": clients.details["DIR"]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--server", default="vsftpd", choices=["vsftpd", "proftpd", "pure-ftpd", "pyftpdlib"])
    parser.add_argument("--runs", type=int, default=5)
    options = parser.parse_args()
    for tool in ("curl", "lftp"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is not installed")
    with tempfile.TemporaryDirectory(dir="/dev/shm") as name:
        folder = Path(name)
        folder.chmod(0o755)
        local = folder / "local"
        local.mkdir()
        print(f"{options.server}, load {os.getloadavg()[0]:.1f}")
        print(f"{'seconds':<22}{'ours':>9}{'curl':>9}{'lftp':>9}{'/ curl':>10}{'/ lftp':>10}")
        details = bench_files(options, folder, local)
        details |= bench_list(options, folder, local, FILES, options.runs)
        details |= bench_list(options, folder, local, MANY_FILES, 1)
        show_details(details)
        print(f"load {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
