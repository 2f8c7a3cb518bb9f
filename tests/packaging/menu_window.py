#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop entry of the Debian package started as a desktop starts it: its Exec line must
open the game's window on a private X screen and show the main menu.

usage: menu_window.py [--chroot] ROOT DESKTOP_FILE

ROOT is the unpacked package (its usr/games and usr/share/games/hotfix), whose usr/games comes
first on the PATH; with --chroot, ROOT is a whole system with the package installed, and the
Exec line runs inside it."""

import shlex
import shutil
import sys
import tempfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE / "scripts"))
sys.path.insert(0, str(SOURCE / "tests" / "app"))
from play_test import Art  # noqa: E402
from xsession import Failure, GameWindow, XSession, end_on_terminate, expect  # noqa: E402


def exec_command(desktop_file):
    """The Exec line's words, without the field codes (%f, %U, ...) a launcher fills in."""
    lines = [line for line in desktop_file.read_text().splitlines() if line.startswith("Exec=")]
    expect(len(lines) == 1, f"{desktop_file} has {len(lines)} Exec lines")
    words = [word for word in shlex.split(lines[0][len("Exec="):]) if not (word.startswith("%") and len(word) == 2)]
    expect(words, f"{desktop_file}: the Exec line is empty")
    return words


def main():
    end_on_terminate()
    arguments = sys.argv[1:]
    inside = arguments[:1] == ["--chroot"]
    root, desktop_file = Path(arguments[inside]).resolve(), Path(arguments[inside + 1])
    command = exec_command(desktop_file)
    shown = " ".join(command)
    art = Art(root / "usr" / "share" / "games" / "hotfix")
    if inside:
        path = "/usr/games:/usr/bin:/bin"
        command = [shutil.which("chroot"), root, "/bin/sh", "-c", 'cd /tmp && exec "$@"', "sh", *command]
    else:
        path = f"{root / 'usr' / 'games'}:/usr/bin:/bin"
    try:
        with tempfile.TemporaryDirectory(prefix="hotfix-menu-") as home, XSession() as session, \
                GameWindow(session, command, home, {"PATH": path, "SDL_AUDIODRIVER": "dummy"}) as game:
            game.hover(800, 100)
            game.wait_until(art.is_menu, 20, f"{shown} does not show the main menu")
    except (Failure, RuntimeError, TimeoutError) as failure:
        print(f"not ok - {failure}", file=sys.stderr)
        return 1
    print(f"ok - the menu entry's {shown} opens the window on the main menu" + (f" inside {root}" if inside else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
