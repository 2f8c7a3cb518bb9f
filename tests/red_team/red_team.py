#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The red-team suite: the game and its tools fed files wrong in every way a file can be wrong,
output that cannot be written, and odd environments. Every row states the exit status it
expects and a pattern its standard error must match; both are checked, and a row that hangs
past its time counts as failed.

    red_team.py GROUP --program NAME=PATH... --data DIR [--sanitized]

GROUP is one of the groups below; each --program names where hotfix, hotfix-level,
hotfix-board and hotfix-soak are; --data is the asset tree (Textures, Music, Levels) that the
game's rows copy and spoil; --sanitized says the programs run under AddressSanitizer.
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from dataclasses import dataclass, field

HERE = os.path.dirname(os.path.abspath(__file__))
STILL_PLAYING = 124  # timeout(1) stopped a game that was still running: it played


@dataclass
class Row:
    name: str
    command: list            # program name first, as in DIR, then its arguments
    status: int              # the exit status expected
    message: str             # a pattern standard error must match from its start (re.match)
    stdout: str = "null"     # null, full (/dev/full), pipe (a pipe its reader closed), closed (>&-)
    env: dict = field(default_factory=dict)
    unset: tuple = ()        # environment variables taken away
    seconds: float = 60      # the row fails when the program runs longer (a game row: plays until then)
    prepare: object = None   # called with the row's scratch folder before the run, returns the command's extra arguments


def headless(env=None):
    """The drivers a headless run names explicitly."""
    return dict({"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy"}, **(env or {}))


def run_row(row, args, scratch):
    extra = row.prepare(scratch) if row.prepare else []
    program = row.command[0]
    binary = args.programs[program]
    command = [binary] + [a.replace("@", scratch) for a in row.command[1:]] + extra
    env = dict(os.environ, **row.env)
    for name in row.unset:
        env.pop(name, None)
    stdout = subprocess.DEVNULL
    read_end = None
    if row.stdout == "full":
        stdout = open("/dev/full", "wb")
    elif row.stdout == "pipe":
        read_end, stdout = os.pipe()
        os.close(read_end)
    started = time.monotonic()
    kwargs = dict(stdin=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, cwd=scratch)
    if row.stdout == "closed":
        # Standard output not open at all, as after >&-.
        command = ["sh", "-c", 'exec "$0" "$@" >&-'] + command
    else:
        kwargs["stdout"] = stdout
    process = subprocess.Popen(command, **kwargs)
    try:
        _, errors = process.communicate(timeout=row.seconds)
        status = process.returncode
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        _, errors = process.communicate()
        status = STILL_PLAYING
    finally:
        if row.stdout == "full":
            stdout.close()
        elif row.stdout == "pipe":
            os.close(stdout)
    elapsed = time.monotonic() - started
    errors = errors.decode("utf-8", "replace")
    if status < 0:
        status = 128 - status  # killed by a signal, as a shell shows it
    problems = []
    if status != row.status:
        problems.append(f"exit status {status}, expected {row.status}")
    if not re.match(row.message, errors, re.DOTALL):
        problems.append(f"standard error does not match {row.message!r}")
    return status, errors, elapsed, problems


# ---------------------------------------------------------------------------------------------
# Output that cannot be written: every tool's every printing command, to a full device, to a
# pipe whose reader is gone and with standard output closed.

def output_rows(args):
    level = os.path.join(args.data, "Levels", "Level1.grid")
    commands = {
        "hotfix-level check": ["hotfix-level", "check", level],
        "hotfix-level run": ["hotfix-level", "run", level],
        "hotfix-level run --trace": ["hotfix-level", "run", level, "--trace", "--frames", "30"],
        "hotfix-level solve": ["hotfix-level", "solve", level, "--frames", "400"],
        "hotfix-level --help": ["hotfix-level", "--help"],
        "hotfix-level --version": ["hotfix-level", "--version"],
        "hotfix-board": ["hotfix-board"],
        "hotfix-board --keys": ["hotfix-board", "--keys", "Up,W,E"],
        "hotfix-board --solve": ["hotfix-board", "--solve", "{'jump': 0}"],
        "hotfix-board --help": ["hotfix-board", "--help"],
        "hotfix-soak": ["hotfix-soak", "--frames", "20"],
    }
    reasons = {"full": "No space left on device", "pipe": "Broken pipe", "closed": "Bad file descriptor"}
    rows = []
    for name, command in commands.items():
        program = command[0]
        for way, reason in reasons.items():
            rows.append(Row(f"{name} > {way}", command, 4,
                            rf".*{re.escape(program)}: cannot write standard output: {reason}\n$", stdout=way))
    return rows


GROUPS = {
    "output": output_rows,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("group", choices=sorted(GROUPS))
    parser.add_argument("--program", action="append", default=[])
    parser.add_argument("--data", required=True)
    parser.add_argument("--sanitized", action="store_true")
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    args.programs = {name: os.path.abspath(path) for name, path in (item.split("=", 1) for item in args.program)}
    args.data = os.path.abspath(args.data)
    rows = GROUPS[args.group](args)
    failures = 0

    def one(row):
        with tempfile.TemporaryDirectory(prefix="hotfix-red-team-") as scratch:
            return row, run_row(row, args, scratch)

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for row, (status, errors, elapsed, problems) in pool.map(one, rows):
            said = errors.strip().splitlines()[-1] if errors.strip() else ""
            mark = "FAIL" if problems else "ok"
            print(f"{mark:4} {row.name}: exit {status} in {elapsed:.1f} s; {said[:160]}")
            for problem in problems:
                failures += 1
                print(f"     {problem}")
                print("     standard error was:\n" + "".join("       " + line + "\n" for line in errors.splitlines()[-20:]))
    print(f"{len(rows)} rows, {failures} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
