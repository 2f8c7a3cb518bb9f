#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the installed game tells a new player, seen in its real window on an X screen: the first
level that needs the board, entered with a fresh board (hotfix --level N, then Start), shows its
level card, which goes after three seconds; a player held back at the level's left edge is
nudged after five seconds of pushing.

usage: teach_test.py BUILD_DIR"""

import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from xsession import (FRAME_SIZE, Failure, GameWindow, XSession, badge, banner_box,  # noqa: E402
                      end_on_terminate, expect, first_level_needing_the_board, installed_data,
                      opaque_match)

WIDTH, HEIGHT = FRAME_SIZE
START_BUTTON_CENTRE = (800, 530)
BADGE_AT, BADGE_GAP = (10, 10), 20
# The level card and the nudges stay this long (frames at 60 a second).
CARD_SECONDS, STUCK_SECONDS = 180 / 60, 300 / 60


def check(build, workdir):
    prefix = workdir / "prefix"
    subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], check=True, stdout=subprocess.DEVNULL)
    data = installed_data(build, prefix)
    level = first_level_needing_the_board(data / "Levels")
    game_badge = badge(data / "Textures" / "Adventure" / "blocks" / "mode_game.png")
    checks = 0

    def passed(what):
        nonlocal checks
        checks += 1
        print(f"ok {checks} - {what}", flush=True)

    def in_game(shot):
        return opaque_match(shot, game_badge, BADGE_AT) > 0.98

    with XSession() as session, GameWindow(session, [prefix / "bin" / "hotfix", "--level", str(level)], workdir,
                                           {"SDL_AUDIODRIVER": "dummy"}) as game:
        game.hover(800, 200)
        game.wait_until(lambda shot: shot.getbbox() is not None, 20, "the main menu does not appear")
        time.sleep(1)
        game.click(*START_BUTTON_CENTRE)
        game.hover(800, 880)
        shot = game.wait_until(lambda shot: in_game(shot) and banner_box(shot) is not None, 5,
                               f"Start on level {level} does not show the level card")
        started = time.monotonic()
        card = banner_box(shot)
        left, top, right, bottom = card
        expect(top == BADGE_AT[1] + game_badge.height + BADGE_GAP,
               f"the card's top is at y = {top}, not {BADGE_GAP} pixels below the badge")
        expect(abs((left + right) / 2 - WIDTH / 2) <= 2, f"the card from x = {left} to {right} is not centred")
        expect(right - left < 1366 and bottom < 768, f"the card {card} does not fit a 1366 x 768 screen")
        passed(f"Start on level {level}, the first that needs the board, shows the level card under the badge, centred: {card}")

        game.wait_until(lambda shot: banner_box(shot) is None, CARD_SECONDS + 5, "the card does not go")
        gone = time.monotonic() - started
        expect(gone > CARD_SECONDS - 0.5, f"the card went after {gone:.1f} s, before its three seconds")
        passed(f"the card goes after {gone:.1f} s")

        # At the start the blob stands at the level's left edge: holding left pushes against it.
        session.xdotool("keydown", "Left")
        pushing = time.monotonic()
        try:
            shot = game.wait_until(lambda shot: banner_box(shot) is not None, STUCK_SECONDS + 10,
                                   "holding left against the level's edge brings no nudge")
        finally:
            session.xdotool("keyup", "Left")
        waited = time.monotonic() - pushing
        expect(waited > STUCK_SECONDS - 0.5, f"the nudge came after {waited:.1f} s of pushing, before five seconds")
        nudge = banner_box(shot)
        expect(nudge[1] == top, f"the nudge stands at y = {nudge[1]}, not where the card stood ({top})")
        expect(nudge[3] - nudge[1] < bottom - top, "the nudge, one line, is not lower than the card's two lines")
        passed(f"after {waited:.1f} s of pushing against the edge a nudge shows where the card stood: {nudge}")


def main():
    end_on_terminate()
    if len(sys.argv) != 2:
        print("usage: teach_test.py BUILD_DIR", file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory(prefix="hotfix-teach-test-") as scratch:
        try:
            check(Path(sys.argv[1]).resolve(), Path(scratch))
        except Failure as failure:
            print(f"not ok - {failure}", flush=True)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
