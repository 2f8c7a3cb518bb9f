#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop entry of the unpacked Debian package started as a desktop starts it: its Exec
line, with the package's /usr/games first on the PATH, must open the game's window on a private
X screen and show the main menu.

usage: menu_window.py ROOT DESKTOP_FILE

ROOT is the unpacked package (its usr/games and usr/share/games/hotfix)."""

import shlex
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
    root, desktop_file = Path(sys.argv[1]).resolve(), Path(sys.argv[2])
    command = exec_command(desktop_file)
    art = Art(root / "usr" / "share" / "games" / "hotfix")
    path = f"{root / 'usr' / 'games'}:/usr/bin:/bin"
    try:
        with tempfile.TemporaryDirectory(prefix="hotfix-menu-") as home, XSession() as session, \
                GameWindow(session, command, home, {"PATH": path, "SDL_AUDIODRIVER": "dummy"}) as game:
            game.hover(800, 100)
            game.wait_until(art.is_menu, 20, f"{' '.join(command)} does not show the main menu")
    except Failure as failure:
        print(f"not ok - {failure}", file=sys.stderr)
        return 1
    print(f"ok - the menu entry's {' '.join(command)} opens the window on the main menu")
    return 0


if __name__ == "__main__":
    sys.exit(main())
