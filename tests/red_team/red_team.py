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
    prepare: object = None   # called with the row's scratch folder before the run; may return the program to run
    signal_after: float = 0  # when given, the signal `send` goes to the program this many seconds after its start
    send: int = signal.SIGTERM
    limit_memory: int = 0    # when given, the program's address space in MiB
    peak_over: object = None  # a game row that plays: (prepare of the tree compared, most MiB more at peak)


def headless(env=None):
    """The drivers a headless run names explicitly."""
    return dict({"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy"}, **(env or {}))


def run_row(row, args, scratch):
    binary = (row.prepare(scratch) if row.prepare else None) or args.programs[row.command[0]]
    command = [binary] + [a.replace("@", scratch) for a in row.command[1:]]
    if row.limit_memory:
        command = ["prlimit", f"--as={row.limit_memory * 1024 * 1024}", "--"] + command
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
    if row.peak_over:
        return peak_row(row, command, env, scratch)
    kwargs = dict(stdin=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, cwd=scratch)
    if row.stdout == "closed":
        # Standard output not open at all, as after >&-.
        command = ["sh", "-c", 'exec "$0" "$@" >&-'] + command
    else:
        kwargs["stdout"] = stdout
    process = subprocess.Popen(command, **kwargs)
    if row.signal_after:
        time.sleep(row.signal_after)
        started = time.monotonic()  # from here on, how long the program takes to end
        process.send_signal(row.send)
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


def peak_mib(command, env, seconds):
    """The game's peak resident memory after it has played this long; None when it stopped."""
    process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    time.sleep(seconds)
    peak = None
    if process.poll() is None:
        with open(f"/proc/{process.pid}/status") as status:
            peak = next(int(line.split()[1]) / 1024 for line in status if line.startswith("VmHWM:"))
    process.kill()
    _, errors = process.communicate()
    return peak, errors.decode("utf-8", "replace")


def peak_row(row, command, env, scratch):
    """The row's tree against the one peak_over makes, each played for the row's seconds."""
    prepare_other, most_more = row.peak_over
    other = os.path.join(scratch, "other")
    os.mkdir(other)
    other_command = [prepare_other(other)] + command[1:]
    started = time.monotonic()
    peak, errors = peak_mib(command, env, row.seconds)
    other_peak, other_errors = peak_mib(other_command, env, row.seconds)
    problems = []
    if peak is None or other_peak is None:
        problems.append("the game stopped instead of playing")
    elif peak - other_peak > most_more:
        problems.append(f"peak {peak:.0f} MiB, {peak - other_peak:.0f} MiB above the {other_peak:.0f} MiB of the shipped tree; "
                        f"at most {most_more} MiB more were expected")
    elif not ARGS.sanitized and peak > PEAK_TARGET_MIB:
        problems.append(f"peak {peak:.0f} MiB, above the README's {PEAK_TARGET_MIB} MiB")
    said = f"peak {peak or 0:.1f} MiB against {other_peak or 0:.1f} MiB for the shipped tree\n"
    return (STILL_PLAYING if not problems else 1), said + errors + other_errors, time.monotonic() - started, problems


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
        "hotfix --help": ["hotfix", "--help"],
        "hotfix --version": ["hotfix", "--version"],
    }
    reasons = {"full": "No space left on device", "pipe": "Broken pipe", "closed": "Bad file descriptor"}
    rows = []
    for name, command in commands.items():
        program = command[0]
        for way, reason in reasons.items():
            rows.append(Row(f"{name} > {way}", command, 4,
                            rf".*{re.escape(program)}: cannot write standard output: {reason}\n$", stdout=way))
    return rows


# ---------------------------------------------------------------------------------------------
# Files of every kind, made wrong.

def png(width, height):
    """A valid RGBA PNG of that size, one colour."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    row = b"\x00" + b"\x40\x80\xc0\xff" * width
    pixels = zlib.compress(row * height, 9)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


def wav(rate=44100, channels=1, frames=4410, declared_frames=None):
    """A silent 16-bit PCM WAV."""
    block = channels * 2
    data_bytes = (frames if declared_frames is None else declared_frames) * block
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * block, block, 16)
    return (b"RIFF" + struct.pack("<I", 36 + frames * block) + b"WAVEfmt " + struct.pack("<I", len(fmt)) + fmt +
            b"data" + struct.pack("<I", data_bytes & 0xFFFFFFFF) + bytes(frames * block))


def spoil(path, way, data_root):
    """Puts the file at path in the state `way` names; returns nothing."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.lexists(path):
        os.remove(path)
    kind, _, argument = way.partition(":")
    if kind == "missing":
        return
    if kind == "folder":
        os.mkdir(path)
    elif kind == "fifo":
        os.mkfifo(path)
    elif kind == "loop":
        os.symlink(path + ".other", path)
        os.symlink(path, path + ".other")
    elif kind == "unreadable":
        os.symlink("/proc/self/mem", path)  # a regular file whose read fails (EIO), even for root
    elif kind == "huge":
        with open(path, "wb") as out:
            out.write(open(os.path.join(data_root, "Textures", "Misc", "icon.png"), "rb").read())
            out.truncate(int(argument) * 1024 * 1024 + 1)
    else:
        with open(path, "wb") as out:
            out.write(CONTENTS[kind](argument, data_root))


def real(relative, data_root):
    return open(os.path.join(data_root, relative), "rb").read()


CONTENTS = {
    "bytes": lambda argument, root: argument.encode("latin-1"),
    "cut": lambda argument, root: real(argument, root)[: len(real(argument, root)) // 2],
    "png": lambda argument, root: png(*map(int, argument.split("x"))),
    "wav": lambda argument, root: wav(**{k: int(v) for k, v in (kv.split("=") for kv in argument.split(",") if kv)}),
    "copy": lambda argument, root: real(argument, root),
}


def installed_game(scratch, data_root, program="hotfix", spoilt=None, way=None):
    """An installed layout, bin/PROGRAM beside share/hotfix, whose data links to the real tree
    except for the one file spoilt; returns the program's path."""
    data = os.path.join(scratch, "share", "hotfix")
    for folder in ("Textures", "Music", "Levels"):
        for directory, _, files in os.walk(os.path.join(data_root, folder)):
            relative_directory = os.path.relpath(directory, data_root)
            os.makedirs(os.path.join(data, relative_directory), exist_ok=True)
            for name in files:
                os.symlink(os.path.join(directory, name), os.path.join(data, relative_directory, name))
    if spoilt:
        spoil(os.path.join(data, spoilt), way, data_root)
    os.makedirs(os.path.join(scratch, "bin"))
    binary = os.path.join(scratch, "bin", program)
    os.link(ARGS.programs[program], binary)  # a hard link: the game finds its data beside it
    return binary


GAME_SECONDS = 4  # a game row that expects play: still running after this long
# The README's peak memory target, 130 MB; and what a tree at its limits may add to the shipped
# one, which holds under the sanitizers too, where the peak itself is higher: pictures at their
# limits that had to be held as pixels added 20 to 21 MiB there (the shadow memory grows with
# every picture), and 24 leaves room for the noise between runs.
PEAK_TARGET_MIB = 124
PEAK_HEADROOM_MIB = 24


def game_row(name, spoilt, way, status, message, program="hotfix", env=None, video=True, then=None, **rest):
    """A row of the installed game (or soak) with one file spoilt; video=False names no video
    driver, then(scratch) runs once the copy is installed."""
    row = Row(name, [program], status, message, env=headless(env) if video else dict(env or {}), **rest)

    def prepare(scratch):
        binary = installed_game(scratch, ARGS.data, program, spoilt, way)
        if then:
            then(scratch)
        return binary
    row.prepare = prepare
    return row


def refused(relative, reason):
    return rf".*hotfix: [^\n]*{re.escape(relative)}: {reason}"


ODD_WAYS = {  # the same for every file: how the file reader refuses it
    "missing": "No such file or directory",
    "folder": "it is a folder, not a file",
    "fifo": "it is a FIFO, not a regular file",
    "loop": "it is a loop of symbolic links",
    "unreadable": "Input/output error",
}


def odd_rows(relative, kind_limit, kind):
    rows = [game_row(f"{relative} {way}", relative, way, 1, refused(relative, re.escape(reason)))
            for way, reason in ODD_WAYS.items()]
    rows.append(game_row(f"{relative} larger than {kind_limit} MiB", relative, f"huge:{kind_limit}", 1,
                         refused(relative, re.escape(f"it is larger than {kind_limit} MiB, the most {kind} may hold"))))
    return rows


# The picture slots, each with one of its files and its limit.
PICTURE_SLOTS = [
    ("Textures/Misc/icon.png", 512, 512, "the window icon"),
    ("Textures/Misc/help_screen2.png", 1600, 900, "a full-screen picture"),
    ("Textures/Misc/quit_button.png", 384, 192, "a menu button"),
    ("Textures/Misc/X.png", 64, 64, "the help's close button"),
    ("Textures/Misc/studio_logo.png", 200, 200, "the studio logo"),
    ("Textures/Adventure/characters/Rozi.png", 128, 128, "a cell's picture"),
    ("Textures/Dev/blocks/mode_dev.png", 128, 32, "a mode badge"),
]


def picture_rows(args):
    rows = []
    for relative, width, height, slot in PICTURE_SLOTS:
        rows += odd_rows(relative, 16, "a picture")
        for w, h in ((width + 1, height), (width, height + 1)):
            rows.append(game_row(f"{relative} {w} x {h}", relative, f"png:{w}x{h}", 1,
                                 refused(relative, re.escape(f"it is {w} x {h} pixels, more than the {width} x {height} of {slot}"))))
        rows.append(game_row(f"{relative} cut in half", relative, f"cut:{relative}", 1, refused(relative, "")))
        rows.append(game_row(f"{relative} a WAV", relative, "wav:", 1, refused(relative, "it is not a PNG picture")))
        rows.append(game_row(f"{relative} at its limit", relative, f"png:{width}x{height}", STILL_PLAYING, "$",
                             seconds=GAME_SECONDS))
    # Every picture at its slot's limit at once: the game plays, and its peak memory stays within
    # the README's target.
    every = Row("every picture at its slot's limit", ["hotfix"], STILL_PLAYING, "peak", env=headless(),
                seconds=GAME_SECONDS, prepare=every_picture_at_its_limit,
                peak_over=(lambda other: installed_game(other, ARGS.data), PEAK_HEADROOM_MIB))
    return rows + [every]


def slot_of(relative):
    """The limit of the slot a file of the tree is loaded for."""
    name = os.path.basename(relative)
    for slot_file, width, height, _ in PICTURE_SLOTS:
        if name == os.path.basename(slot_file):
            return width, height
    if name in ("main_screen.png", "help_screen.png", "help_screen3.png", "help_screen4.png", "bluescreen_unknown.png",
                "the_end.png"):
        return 1600, 900
    if name in ("start_button.png", "help_button.png"):
        return 384, 192
    if name == "mode_game.png":
        return 128, 32
    return 128, 128


def every_picture_at_its_limit(scratch):
    binary = installed_game(scratch, ARGS.data)
    textures = os.path.join(scratch, "share", "hotfix", "Textures")
    for directory, _, files in os.walk(textures):
        for name in files:
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, os.path.join(scratch, "share", "hotfix"))
            os.remove(path)
            with open(path, "wb") as out:
                out.write(png(*slot_of(relative)))
    return binary


def sound_rows(args):
    effect, menu_theme = "Music/SoudEffects/jump.wav", "Music/Musik/AmbientMenu.wav"
    rows = odd_rows(effect, 16, "a sound effect") + odd_rows(menu_theme, 64, "a music track")
    cases = [
        (effect, "1 Hz", "wav:rate=1,frames=15000", r"its sample rate, 1 Hz, is below 8000 Hz, the lowest the game plays"),
        (effect, "200 kHz", "wav:rate=200000", r"its sample rate, 200000 Hz, is above 192000 Hz, the highest the game plays"),
        (effect, "3 channels", "wav:channels=3", r"it has 3 channels; an effect has at most 2"),
        (effect, "6 seconds", "wav:frames=264600", r"it lasts 6\.0 s; an effect lasts at most 5\.0 s"),
        (effect, "a PNG", "png:4x4", r"it is not a WAV sound"),
        (effect, "no samples", "bytes:RIFF\x04\x00\x00\x00WAVE", r"it holds no samples \(no data chunk\)"),
        (menu_theme, "1 Hz", "wav:rate=1,frames=15000", r"its sample rate, 1 Hz, is below 8000 Hz"),
        (menu_theme, "3 channels", "wav:channels=3", r"it has 3 channels; a music track has at most 2"),
        (menu_theme, "25 minutes", "wav:rate=8000,frames=12000000", r"it lasts 1500 s; a music track lasts at most 1200 s"),
        (menu_theme, "a PNG", "png:4x4", r"it is neither a WAV nor an MP3 stream"),
    ]
    for relative, what, way, reason in cases:
        rows.append(game_row(f"{relative} {what}", relative, way, 1, refused(relative, reason)))
    # What decodes still plays: an effect cut short, a theme at the lowest rate.
    rows.append(game_row(f"{effect} cut in half", effect, f"cut:{effect}", STILL_PLAYING, "$", seconds=GAME_SECONDS))
    rows.append(game_row(f"{menu_theme} at 8000 Hz", menu_theme, "wav:rate=8000,frames=80000", STILL_PLAYING, "$",
                         seconds=GAME_SECONDS))
    # The platform theme first plays after Start: the soak clicks its way there.
    platform_theme = "Music/Musik/AmbientPlatformer.mp3"
    for what, way, reason in (("a PNG", "png:4x4", "it is neither a WAV nor an MP3 stream"),
                              ("1 Hz", "wav:rate=1,frames=15000", "its sample rate, 1 Hz, is below 8000 Hz")):
        rows.append(game_row(f"{platform_theme} {what}, met when it plays", platform_theme, way, 1,
                             refused(platform_theme, reason), program="hotfix-soak"))
    return rows


def level_game_rows():
    level = "Levels/Level1.grid"
    rows = odd_rows(level, 1, "a level file")
    rows.append(game_row(f"{level} a PNG", level, "png:4x4", 1, rf".*hotfix: [^\n]*{re.escape(level)}"))
    rows.append(game_row(f"{level} with a NUL byte", level, "bytes:3;2\nGG\n\x00G\nGD\n", STILL_PLAYING, "$",
                         seconds=GAME_SECONDS))
    return rows


# ---------------------------------------------------------------------------------------------
# The tools' input files: level files, inputs files, board files, maps.

LEVEL = "3;2\nAG\nAG\nDG\n"
BOARD = ("If Num_1 Equal Num_1 . . . . .\n. Jump Equal Num_2 . . . . .\n. . . . . . . . .\n"
         ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . @\n")


def tool_row(name, command, way, status, message):
    """Runs command with @FILE standing for a file spoilt in `way` (the level file @LEVEL beside it)."""
    def prepare(scratch):
        with open(os.path.join(scratch, "level.grid"), "w") as out:
            out.write(LEVEL)
        spoil(os.path.join(scratch, "file"), way, ARGS.data)
        return []
    return Row(name, [a.replace("FILE", "@/file").replace("LEVEL", "@/level.grid") for a in command], status, message,
               prepare=prepare)


def input_rows(args):
    kinds = {
        "level file": (["hotfix-level", "check", "FILE"], "hotfix-level", 1, {
            "cut (its last column short, as columns may be)": ("bytes:3;2\nAG\nA", 0, r"$"),
            "too many cells": ("bytes:1000;1000\n", 1, r"[^\n]*file:1(:\d+)?: "),
            "a PNG": ("png:4x4", 1, r"[^\n]*file:1(:\d+)?: "),
            "a NUL byte": ("bytes:3;2\nAG\n\x00G\nDG\n", 0, r"$"),
            "CR line ends": ("bytes:" + LEVEL.replace("\n", "\r"), 0, r"$"),
            "CRLF line ends": ("bytes:" + LEVEL.replace("\n", "\r\n"), 0, r"$"),
        }, 1),
        "inputs file": (["hotfix-level", "run", "LEVEL", "--inputs", "FILE"], "hotfix-level", 2, {
            "cut": ("bytes:R*10\nR*", 2, r"hotfix-level: [^\n]*line 2: the frame count must be a whole number"),
            "a PNG": ("png:4x4", 2, r"hotfix-level: [^\n]*line \d+ holds a NUL byte; an inputs file is text"),
            "a NUL byte": ("bytes:R*10\nR\x00J\n", 2, r"hotfix-level: [^\n]*line 2 holds a NUL byte; an inputs file is text"),
            "a value beyond the range": ("bytes:R\n={'jump': 100000000}\nR\n", 2,
                                         r"hotfix-level: [^\n]*line 2: [^\n]*the value 100000000 is outside -9999999 to 99999999"),
            "CR line ends": ("bytes:R*10\r=\x7bjump': 2}\rRJ*10\r".replace("\x7bjump'", "{'jump'"), 0, r"$"),
            "CRLF line ends": ("bytes:R*10\r\nRJ*10\r\n", 0, r"$"),
        }, 1),
        "board file": (["hotfix-board", "FILE"], "hotfix-board", 2, {
            "cut": ("bytes:" + BOARD[: BOARD.index("\n. . . . . . . . .\n. . . . . . . . @")], 2,
                    r"hotfix-board: [^\n]*file: the board is 9 x 4 cells, not 9 x 6"),
            "a PNG": ("png:4x4", 2, r"hotfix-board: [^\n]*file: line \d+ holds a NUL byte; a board file is text"),
            "a NUL byte": ("bytes:" + BOARD.replace("Jump", "Ju\x00mp"), 2,
                           r"hotfix-board: [^\n]*file: line 2 holds a NUL byte; a board file is text"),
            "CR line ends": ("bytes:" + BOARD.replace("\n", "\r"), 0, r"$"),
            "CRLF line ends": ("bytes:" + BOARD.replace("\n", "\r\n"), 0, r"$"),
        }, 1),
    }
    sizes = {"level file": (1, "a level file"), "inputs file": (4, "an inputs file"), "board file": (64, "a board file")}
    rows = []
    for kind, (command, program, _, cases, unreadable_status) in kinds.items():
        for case, (way, status, message) in cases.items():
            rows.append(tool_row(f"{kind} {case}", command, way, status, message))
        for way, reason in ODD_WAYS.items():
            rows.append(tool_row(f"{kind} {way}", command, way, unreadable_status,
                                 rf"{program}: cannot read [^\n]*file: {re.escape(reason)}"))
        limit, named = sizes[kind]
        unit = "MiB" if kind != "board file" else "KiB"
        huge = f"huge:{limit}" if unit == "MiB" else "bytes:" + "x" * (64 * 1024 + 1)
        rows.append(tool_row(f"{kind} too large", command, huge, unreadable_status,
                             rf"{program}: cannot read [^\n]*file: it is larger than {limit} {unit}, the most {named} may hold"))
    rows.append(Row("--params beyond the range", ["hotfix-level", "run", "@/level.grid", "--params", "{'vel': -10000000}"], 2,
                    r"hotfix-level: cannot read the parameter map [^\n]*: the value -10000000 is outside -9999999 to 99999999",
                    prepare=lambda scratch: open(os.path.join(scratch, "level.grid"), "w").write(LEVEL) and []))
    rows.append(Row("--solve beyond the range", ["hotfix-board", "--solve", "{'jump': 2147483648}"], 2,
                    r"hotfix-board: cannot read the parameter map [^\n]*: the value 2147483648 is outside -9999999 to 99999999"))
    return rows


# ---------------------------------------------------------------------------------------------
# Odd environments and signals.

def free_display():
    number = 190  # far above the numbers X servers take first
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def environment_rows(args):
    no_display = r".*hotfix: no display to open the window on: [^\n]+ \(DISPLAY={}, WAYLAND_DISPLAY=\(unset\)\)\n$"
    audio = {"SDL_AUDIODRIVER": "dummy"}
    display = free_display()
    rows = [
        game_row("no display (DISPLAY unset)", None, None, 1, no_display.format(r"\(unset\)"), env=audio, video=False,
                 unset=("SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY")),
        game_row(f"no display server at DISPLAY={display}", None, None, 1, no_display.format(re.escape(display)),
                 env=dict(audio, DISPLAY=display), video=False, unset=("SDL_VIDEODRIVER", "WAYLAND_DISPLAY")),
        game_row("no audio device", None, None, STILL_PLAYING, "$", env={"SDL_AUDIODRIVER": "no_such_driver"},
                 seconds=GAME_SECONDS),
        game_row("no HOME", None, None, STILL_PLAYING, "$", seconds=GAME_SECONDS, unset=("HOME",)),
        game_row("a read-only install", None, None, STILL_PLAYING, "$", seconds=GAME_SECONDS,
                 then=lambda scratch: subprocess.run(["chmod", "-R", "a-w", scratch], check=True)),
        game_row("the off-screen driver asked for by name", None, None, STILL_PLAYING, "$",
                 env={"SDL_VIDEODRIVER": "offscreen"}, seconds=GAME_SECONDS),
        game_row("standard output closed", None, None, STILL_PLAYING, "$", stdout="closed", seconds=GAME_SECONDS),
    ]
    if args.sanitized:
        # The sanitizers' allocator has no way to fail an allocation cleanly: the limit is one the
        # game stays under, and it plays.
        rows.append(game_row("a memory limit it stays under (400 MB resident)", None, None, STILL_PLAYING, "$",
                             env={"ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":soft_rss_limit_mb=400:allocator_may_return_null=1"},
                             seconds=GAME_SECONDS))
    else:
        rows.append(game_row("a memory limit it stays under (1 GB address space)", None, None, STILL_PLAYING, "$",
                             seconds=GAME_SECONDS, limit_memory=1024))
        rows.append(game_row("a memory limit too small to start (64 MB address space)", None, None, 1,
                             r".*hotfix: [^\n]*(out of memory|Out of memory|cannot)", limit_memory=64))
    # Start-up takes a few tenths of a second under the sanitizers, a few hundredths without.
    during_start_up = 0.1 if args.sanitized else 0.02
    rows.append(game_row("SIGTERM during start-up", None, None, 128 + signal.SIGTERM, "$", signal_after=during_start_up))
    rows.append(game_row("SIGINT during start-up", None, None, 128 + signal.SIGINT, "$", signal_after=during_start_up,
                         send=signal.SIGINT))
    rows.append(game_row("SIGTERM while playing", None, None, 0, "$", signal_after=GAME_SECONDS))
    rows.append(game_row("SIGINT while playing", None, None, 0, "$", signal_after=GAME_SECONDS, send=signal.SIGINT))
    # A soak cut short is no clean run, whatever the game's status.
    rows.append(Row("SIGTERM to hotfix-soak", ["hotfix-soak", "--frames", "1000000"], 1,
                    r".*hotfix-soak: stopped by signal 15 after \d+ of 1000000 frames\n$", signal_after=GAME_SECONDS))
    return rows


GROUPS = {
    "output": output_rows,
    "pictures": picture_rows,
    "sounds": sound_rows,
    "inputs": input_rows,
    "environment": lambda args: environment_rows(args) + level_game_rows(),
}

ARGS = None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("group", choices=sorted(GROUPS))
    parser.add_argument("--program", action="append", default=[])
    parser.add_argument("--data", required=True)
    parser.add_argument("--sanitized", action="store_true")
    parser.add_argument("--scratch", help="where the rows' scratch folders go (on the programs' file system)")
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()
    args.programs = {name: os.path.abspath(path) for name, path in (item.split("=", 1) for item in args.program)}
    args.data = os.path.abspath(args.data)
    global ARGS
    ARGS = args
    rows = GROUPS[args.group](args)
    failures = 0

    def one(row):
        with tempfile.TemporaryDirectory(prefix="red-team-", dir=args.scratch) as scratch:
            result = run_row(row, args, scratch)
            subprocess.run(["chmod", "-R", "u+w", scratch])  # a read-only install, made removable again
            return row, result

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for row, (status, errors, elapsed, problems) in pool.map(one, rows):
            said = errors.strip().splitlines()[-1] if errors.strip() else ""
            mark = "FAIL" if problems else "ok"
            took = f"ended {elapsed:.2f} s after the signal" if row.signal_after else f"in {elapsed:.1f} s"
            print(f"{mark:4} {row.name}: exit {status} {took}; {said[:160]}")
            for problem in problems:
                failures += 1
                print(f"     {problem}")
                print("     standard error was:\n" + "".join("       " + line + "\n" for line in errors.splitlines()[-20:]))
    print(f"{len(rows)} rows, {failures} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
