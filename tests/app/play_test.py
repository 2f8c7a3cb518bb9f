#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed game played as a person would: a real window on a 1920 x 1080 X screen with a
window manager, real key presses and mouse clicks, checked by screenshots, by its standard
output and by the sound it writes through SDL's disk audio driver.

usage: play_test.py BUILD_DIR

BUILD_DIR is installed into a scratch prefix, and the game is started from an unrelated
working directory. The pictures it should show are worked out from the installed asset tree,
so the test follows the art; what the blob does in the levels (how high it jumps, where it
dies) is worked out beforehand with the installed hotfix-level on the installed level files,
so the test follows the levels too. Last, a level pack of two levels is played with --levels
(and opened at its second level with --level 2) through to the closing screen."""

import subprocess
import sys
import tempfile
import time
import wave
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from blob_runs import Levels, out_from_under_the_start, run_right_until, wait_for_rest  # noqa: E402
from xsession import (FRAME_SIZE, SCREEN_SIZE, Failure, GameWindow, XSession, badge,  # noqa: E402
                      blob_box, blob_colour, end_on_terminate, expect, first_level_needing_the_board,
                      installed_data, load_rgba, match_fraction, opaque_match, pixels, resized)

WIDTH, HEIGHT = FRAME_SIZE

# Where the main menu puts its pictures in the 1600 x 900 frame.
BUTTON_SIZE = (320, 160)
HELP_AT, START_AT, QUIT_AT = (318, 450), (640, 450), (962, 450)
LOGO_AT, LOGO_SIZE = (1360, 695), (200, 200)
DEV_BACKGROUND = (44, 47, 63)
HINT_COLOUR = (255, 214, 64)  # the hint's marks and key label on the board
BOARD_LEFT, BOARD_CELLS, CELL = 80, (9, 6), 128

# The committed presses that turn developer mode's starting puzzle into "Jump = 2".
JUMP_TWO_KEYS = (Path(__file__).resolve().parents[1] / "dev_mode" / "maps" / "jump2.keys").read_text().strip().split(",")
JUMP_TWO = "{'jump': 2}"
XDOTOOL_KEY = {"Up": "Up", "Down": "Down", "Left": "Left", "Right": "Right", "Space": "space",
               "Backspace": "BackSpace", "W": "w", "A": "a", "S": "s", "D": "d", "E": "e", "R": "r"}

# A level pack of two levels, as a player would share one: in the first a step one cell high
# stands between the blob and the door, so holding right alone gets stuck; the second is flat,
# and holding right reaches its door.
PACK = {
    "Level1.grid": "12;7\n" + "AAAAAAG\n" * 5 + "AAAAAGG\n" * 4 + "AAAADGG\n" + "AAAAAGG\n" * 2,
    "Level2.grid": "12;7\n" + "AAAAAAG\n" * 10 + "AAAAADG\n" + "AAAAAAG\n",
}

# SDL's disk audio driver announces itself on standard error; the test chose that driver.
DRIVER_LINES = {"CRITICAL: You are using the SDL disk i/o audio driver!"}
AUDIO_RATE, AUDIO_CHANNELS = 44100, 2


# ---------------------------------------------------------------- pictures


def enlarged_rect(at, size, scale):
    """A hover button's rectangle at an enlargement, worked out as the button does."""
    (x, y), (w, h) = at, size
    return (int(x - w * (scale - 1) / 2), int(y - h * (scale - 1) / 2), int(w * scale), int(h * scale))


class Art:
    """The pictures the game should show, made from the installed asset tree."""

    def __init__(self, data):
        misc = data / "Textures" / "Misc"
        self.background = resized(load_rgba(misc / "main_screen.png"), FRAME_SIZE)
        self.logo = resized(load_rgba(misc / "studio_logo.png"), LOGO_SIZE)
        self.buttons = {name: resized(load_rgba(misc / f"{name}_button.png"), BUTTON_SIZE)
                        for name in ("start", "help", "quit")}
        self.exit_button_edge = int(load_rgba(misc / "X.png").width * 2.5)
        self.crash = resized(load_rgba(misc / "bluescreen_unknown.png"), FRAME_SIZE)
        self.slides = [resized(load_rgba(misc / name), FRAME_SIZE) for name in
                       ("help_screen.png", "help_screen2.png", "help_screen3.png", "help_screen4.png")]
        self.game_badge = badge(data / "Textures" / "Adventure" / "blocks" / "mode_game.png")
        self.dev_badge = badge(data / "Textures" / "Dev" / "blocks" / "mode_dev.png")
        self.blob_colour = blob_colour(data)

    def menu(self, start_scale=1.0):
        frame = self.background.copy()
        frame.alpha_composite(self.logo, LOGO_AT)
        for name, at in (("start", START_AT), ("help", HELP_AT), ("quit", QUIT_AT)):
            scale = start_scale if name == "start" else 1.0
            x, y, w, h = enlarged_rect(at, BUTTON_SIZE, scale)
            frame.alpha_composite(resized(self.buttons[name], (w, h)), (x, y))
        return frame

    def is_menu(self, shot):
        return match_fraction(shot, self.menu()) > 0.98

    def is_crash(self, shot):
        # Text the crash screen may write over its picture is allowed for.
        return match_fraction(shot, self.crash) > 0.9

    def is_game(self, shot):
        return opaque_match(shot, self.game_badge, (10, 10)) > 0.98


# ---------------------------------------------------------------- sound


def mono(samples):
    return samples.reshape(-1, AUDIO_CHANNELS).mean(axis=1)


def best_alignment(recording, theme):
    """The highest correlation (1 = the same sound at some volume) of the theme's opening with any
    stretch of the recording of the same length."""
    x, r = mono(recording), mono(theme)
    expect(len(x) > len(r), "the recording is shorter than the stretch of music looked for")
    size = 1 << (len(x) + len(r)).bit_length()
    products = np.fft.irfft(np.fft.rfft(x, size) * np.conj(np.fft.rfft(r, size)), size)[: len(x) - len(r) + 1]
    energy = np.concatenate([[0.0], np.cumsum(x * x)])
    window = np.sqrt(np.maximum(energy[len(r):] - energy[: len(x) - len(r) + 1], 1e-9))
    return float((products / (window * np.linalg.norm(r))).max())


def wav_samples(path):
    with wave.open(str(path)) as track:
        expect(track.getframerate() == AUDIO_RATE and track.getnchannels() == AUDIO_CHANNELS
               and track.getsampwidth() == 2, f"{path} is not 16-bit stereo at {AUDIO_RATE} Hz")
        return np.frombuffer(track.readframes(track.getnframes()), dtype="<i2").astype(np.float64)


# ---------------------------------------------------------------- the blob on screen


def scroll_between(before, after):
    """The leftward shift of the level between two screenshots below the badge (every fourth
    row), with the share of pixels that match at that shift and at none."""
    a, b = pixels(before)[150::4], pixels(after)[150::4]

    def matching(shift):
        return float((np.abs(a[:, shift:] - b[:, :WIDTH - shift]).max(axis=2) <= 10).mean())

    best = max(range(0, WIDTH // 2), key=matching)
    return best, matching(best), matching(0)


def rise_of_a_jump(window, colour):
    """How many pixels the blob's base rises in one jump from rest, seen in screenshots of the
    strip of screen the blob jumps in. The jump key stays down until the blob is seen rising (a
    slow frame must not miss a short press of a held key), which is long before it lands."""
    resting = wait_for_rest(window, colour)
    left = max(0, resting[0] - 64)
    strip = (window.box[0] + left, window.box[1], 256, HEIGHT)
    window.x.xdotool("keydown", "w")
    held, highest, start, seen = True, resting[3], time.monotonic(), []
    try:
        while time.monotonic() - start < 20:
            box = blob_box(window.x.grab(strip), colour, left)
            seen.append(None if box is None else box[3])
            if box is not None:
                highest = min(highest, box[3])
                if held and highest < resting[3] - 40:
                    window.x.xdotool("keyup", "w")
                    held = False
                if box[3] == resting[3] and highest < resting[3] - 60:
                    break  # landed again
    finally:
        window.x.xdotool("keyup", "w")
    expect(highest < resting[3], f"the blob does not jump: at rest its base is at y = {resting[3]}; in "
           f"{len(seen)} screenshots in {time.monotonic() - start:.1f} s it was at {sorted(set(seen), key=str)}")
    return resting[3] - highest


def near(measured, predicted):
    """A jump's rise seen in screenshots against the one worked out: the poses differ by a few
    source pixels at the base and a screenshot can miss the highest frame by one."""
    return abs(measured - predicted) <= 0.05 * predicted + 24


def highest_rise(window, colour, predicted, tries=3):
    """The highest rise seen in up to `tries` jumps from the same spot, stopping at the first that
    matches the one worked out: on a busy machine the screenshots of one jump can all fall
    before or after its top, which makes it look lower, never higher."""
    rises = []
    for _ in range(tries):
        rises.append(rise_of_a_jump(window, colour))
        if near(rises[-1], predicted):
            break
    return max(rises), rises


# ---------------------------------------------------------------- the test


def play(build, workdir):
    prefix = workdir / "prefix"
    subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], check=True, stdout=subprocess.DEVNULL)
    data = installed_data(build, prefix)
    art = Art(data)
    levels = Levels(prefix / "bin" / "hotfix-level", data / "Levels")
    board_tool = prefix / "bin" / "hotfix-board"
    somewhere = workdir / "somewhere else"
    somewhere.mkdir()
    audio_file = workdir / "sound.raw"
    marks = {}
    checks = 0

    def passed(what):
        nonlocal checks
        checks += 1
        print(f"ok {checks} - {what}", flush=True)

    def audio_position():
        """Seconds of sound written so far."""
        return audio_file.stat().st_size / (AUDIO_CHANNELS * 2 * AUDIO_RATE)

    with XSession() as session, GameWindow(session, prefix / "bin" / "hotfix", somewhere,
                                           {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(audio_file)}) as game:
        # The main menu: the background, the logo and each button where they belong.
        game.hover(800, 200)
        game.wait_until(art.is_menu, 15, "the main menu does not appear")
        marks["menu"] = audio_position()
        passed("the main menu shows its background, logo and buttons")

        # The hovered button grows under the pointer.
        game.hover(800, 530)
        hovered = art.menu(start_scale=1.2)
        start_area = (START_AT[0], 430, START_AT[0] + BUTTON_SIZE[0], 630)
        shot = game.wait_until(lambda shot: match_fraction(shot.crop(start_area), hovered.crop(start_area)) > 0.95,
                               5, "the Start button does not grow under the pointer")
        expect(match_fraction(shot.crop(start_area), art.menu().crop(start_area)) < 0.9,
               "the grown Start button looks like the resting one")
        passed("the Start button grows under the pointer")

        # F11: the whole screen, the picture scaled with its aspect kept.
        game.hover(800, 200)
        session.press("F11")
        session.wait_for_geometry(game.window, SCREEN_SIZE)
        scaled_menu = resized(art.menu(), SCREEN_SIZE)
        game.box = (0, 0) + SCREEN_SIZE
        game.wait_until(lambda shot: match_fraction(shot, scaled_menu) > 0.97, 5,
                        "in full screen the menu is not the window's picture scaled to the screen")
        passed("F11 fills the screen with the picture scaled 1.2 times both ways")

        # A click on the scaled Help button hits it: the point is inside the scaled button but
        # below every button of the unscaled frame.
        below_top = (0, 200, 1920, 1080)
        scaled_slide = resized(art.slides[0], SCREEN_SIZE).crop(below_top)
        session.click(400, 700)
        game.wait_until(lambda shot: match_fraction(shot.crop(below_top), scaled_slide) > 0.97,
                        5, "a click on the scaled Help button does not open the help")
        passed("a click on the scaled Help button opens the help")

        session.press("F11")
        game.box = session.wait_for_geometry(game.window, FRAME_SIZE)
        passed("F11 again gives back the 1600 x 900 window")

        # Help: the right arrow slides to the next page; the X returns to the menu.
        below_counter = (0, 100, WIDTH, HEIGHT)
        game.wait_until(lambda shot: match_fraction(shot.crop(below_counter), art.slides[0].crop(below_counter)) > 0.98,
                        5, "the first help page is not shown in the window")
        # Held until the slides move, however slow a frame: a short press could fall between two.
        session.xdotool("keydown", "Right")
        try:
            game.wait_until(lambda shot: match_fraction(shot.crop(below_counter),
                                                        art.slides[0].crop(below_counter)) < 0.9,
                            5, "the right arrow does not move the help page")
        finally:
            session.xdotool("keyup", "Right")
        game.wait_until(lambda shot: match_fraction(shot.crop(below_counter), art.slides[1].crop(below_counter)) > 0.98,
                        5, "the right arrow does not slide to the second help page")
        passed("the right arrow slides to the second help page")
        edge = art.exit_button_edge
        game.click(WIDTH - 10 - edge // 2, 10 + edge // 2)
        game.wait_until(art.is_menu, 5, "the X does not return to the menu")
        passed("the X returns to the main menu")

        # Start: level 1, the blob falls to the ground where the level starts.
        default_rise, higher_rise = levels.rise_of_a_jump(), levels.rise_of_a_jump(JUMP_TWO)
        expect(higher_rise > default_rise * 1.5, f"level 1's start leaves no room for a higher jump: the blob "
               f"rises {default_rise} pixels, with Jump = 2 only {higher_rise}")
        game.click(START_AT[0] + 160, START_AT[1] + 80)
        game.hover(800, 100)
        game.wait_until(lambda shot: art.is_game(shot) and blob_box(shot, art.blob_colour) is not None,
                        5, "Start does not open the level with its badge and the blob")
        passed("Start opens level 1")

        out_from_under_the_start(game, art.blob_colour)
        rise, rises = highest_rise(game, art.blob_colour, default_rise)
        expect(near(rise, default_rise), f"the blob rose {rises} pixels in its jumps, not about {default_rise}")
        passed(f"a jump rises {rise} pixels ({default_rise} worked out)")

        # TAB: developer mode, its background beside and below the board (right of it, below the
        # rules panel's lines).
        game.key("Tab")
        shot = game.wait_until(lambda shot: opaque_match(shot, art.dev_badge, (10, 10)) > 0.98, 5,
                               "TAB does not open developer mode")
        marks["dev"] = audio_position()
        board_bottom = art.dev_badge.height + 20 + BOARD_CELLS[1] * CELL
        board_right = BOARD_LEFT + BOARD_CELLS[0] * CELL
        beside = np.concatenate([pixels(shot.crop((0, 100, BOARD_LEFT - 10, HEIGHT))).reshape(-1, 3),
                                 pixels(shot.crop((board_right + 10, 700, WIDTH, HEIGHT))).reshape(-1, 3),
                                 pixels(shot.crop((0, board_bottom + 4, WIDTH, HEIGHT))).reshape(-1, 3)])
        expect((beside == DEV_BACKGROUND).all(axis=1).mean() > 0.97,
               "developer mode's background is not (44, 47, 63) around the board")
        passed("TAB opens developer mode")
        board_area = (BOARD_LEFT, art.dev_badge.height + 20, board_right, board_bottom)
        starting_board = shot.crop(board_area)

        # The key sequence builds Jump = 2; E prints the same report as the board tool.
        expected = subprocess.run([str(board_tool), "--keys", ",".join(JUMP_TWO_KEYS)], capture_output=True,
                                  text=True, check=True, timeout=60).stdout.splitlines()
        # The tool prints the board and the avatar's line, then the report.
        report = expected[next(i for i, line in enumerate(expected) if line.startswith("avatar ")) + 1:]
        expect(report[-1] == JUMP_TWO, f"the board tool does not build Jump = 2: {report}")
        for key in JUMP_TWO_KEYS:
            # Apart by more than a slow frame: two presses in one frame would count as the later.
            session.press(XDOTOOL_KEY[key], hold=0.05, gap=0.25)
        printed_before = len(game.stdout_lines())
        game.key("e")
        game.wait_until(lambda shot: len(game.stdout_lines()) >= printed_before + len(report), 5,
                        "E prints no evaluation report")
        expect(game.stdout_lines()[printed_before:] == report,
               f"E printed {game.stdout_lines()[printed_before:]}, the board tool {report}")
        passed("the keys build Jump = 2 and E prints its report")

        # R lays the starting puzzle again and Backspace takes that back; Backspace held down
        # goes on undoing, back to the starting puzzle. Then the same keys build Jump = 2 again.
        def board_is(board):
            return lambda shot: match_fraction(shot.crop(board_area), board) > 0.99
        built_board = game.shot().crop(board_area)
        expect(match_fraction(built_board, starting_board) < 0.97, "the board with Jump = 2 looks like the starting puzzle")
        game.key("r")
        game.wait_until(board_is(starting_board), 5, "R does not lay the starting puzzle again")
        passed("R lays the starting puzzle again")
        game.key("BackSpace")
        game.wait_until(board_is(built_board), 5, "Backspace does not take the reset back")
        passed("Backspace takes the reset back")
        session.xdotool("keydown", "BackSpace")
        try:
            game.wait_until(board_is(starting_board), 15, "Backspace held down does not go back to the starting puzzle")
        finally:
            session.xdotool("keyup", "BackSpace")
        passed(f"Backspace held down takes back all {len(JUMP_TWO_KEYS)} presses")
        for key in JUMP_TWO_KEYS:
            session.press(XDOTOOL_KEY[key], hold=0.05, gap=0.25)
        game.wait_until(board_is(built_board), 5, "the keys do not build Jump = 2 again")

        game.key("Tab")
        game.wait_until(art.is_game, 5, "TAB does not return to the game")
        rise, rises = highest_rise(game, art.blob_colour, higher_rise)
        expect(near(rise, higher_rise), f"with Jump = 2 the blob rose {rises} pixels, not about {higher_rise}")
        passed(f"TAB returns and the jump rises {rise} pixels ({higher_rise} worked out)")

        # Holding right and jumping whenever the blob is stuck, the way that was worked out to
        # lead to a death: the level scrolls on the way with the blob near the left third, and
        # the crash screen follows.
        jumps, dying_level, frames, scrolls = levels.way_to_die(JUMP_TWO)
        wait_for_rest(game, art.blob_colour)
        shots = []

        def keep(shot):
            if len(shots) < 20 and (not shots or time.monotonic() - shots[-1][0] > 0.2):
                shots.append((time.monotonic(), shot))

        run_right_until(game, art.blob_colour, art.is_crash, frames / 60 * 3 + 20,
                        f"holding right and jumping when stuck does not end on the crash screen "
                        f"({jumps} jumps, {dying_level}, frame {frames} counted from level 1)", keep)
        expect(scrolls, "holding right, level 1 kills the blob before the level scrolls: nothing to check it by")

        def scrolled(pair):
            (_, before), (_, after) = pair
            box = blob_box(after, art.blob_colour)
            if box is None or not art.is_game(before) or not art.is_game(after):
                return False
            shift, moved_match, still_match = scroll_between(before, after)
            return shift > 0 and moved_match > 0.9 and moved_match > still_match + 0.05 \
                and WIDTH / 6 < (box[0] + box[2]) / 2 < WIDTH / 3 + 100
        expect(any(scrolled(pair) for pair in zip(shots, shots[1:])),
               "holding right, level 1 does not scroll with the blob near the left third")
        passed("holding right scrolls level 1 with the blob near the left third")
        passed(f"dying in {dying_level} shows the crash screen")

        game.key("q")
        game.wait_until(lambda shot: art.is_game(shot) and (box := blob_box(shot, art.blob_colour)) is not None
                        and box[0] < 400, 5, "a key on the crash screen does not restart the level")
        passed("a key restarts the level")

        # R in the game: the level starts again at once, without the crash screen.
        wait_for_rest(game, art.blob_colour)
        walked = out_from_under_the_start(game, art.blob_colour)
        expect(walked[0] >= 150, f"walking right leaves the blob at x = {walked[0]} on screen, too near the start")
        crash_seen = []

        def back_at_the_start(shot):
            crash_seen.append(art.is_crash(shot))
            box = blob_box(shot, art.blob_colour)
            return art.is_game(shot) and box is not None and box[0] < 100
        game.key("r")
        game.wait_until(back_at_the_start, 5, "R in the game does not bring the blob back to the start")
        expect(not any(crash_seen), "R in the game shows the crash screen")
        passed("R starts the level again without the crash screen")

        # Closing the window ends the game with status 0 and nothing unexpected on standard error.
        marks["end"] = audio_position()
        session.xdotool("windowactivate", "--sync", game.window)
        session.xdotool("key", "alt+F4")
        try:
            status = game.process.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("closing the window does not end the game")
        expect(status == 0, f"closing the window ended the game with status {status}")
        errors = [line for line in game.stderr_path.read_text().splitlines()
                  if line not in DRIVER_LINES and not line.startswith("CRITICAL:  Writing to file")]
        expect(not errors, "standard error: " + "\n".join(errors))
        passed("closing the window ends the game with status 0 and a clean standard error")

    # Sound: not silent after start-up, and the music changes with the mode.
    recording = np.fromfile(audio_file, dtype="<i2").astype(np.float64)

    def seconds(start, end):
        return recording[int(start * AUDIO_RATE) * AUDIO_CHANNELS: int(end * AUDIO_RATE) * AUDIO_CHANNELS]

    rms = np.sqrt(np.mean(seconds(marks["menu"], marks["end"]) ** 2))
    expect(rms > 50, f"the sound written after start-up is silent (RMS {rms:.1f})")
    passed(f"sound is written (RMS {rms:.0f} of 32768)")
    # Each music change starts its theme from the beginning: the opening of the menu theme is in
    # the sound written at start-up, and that of the developer theme follows the TAB.
    musik = data / "Music" / "Musik"
    opening = AUDIO_RATE * AUDIO_CHANNELS * 2
    menu_opening = wav_samples(musik / "AmbientMenu.wav")[:opening]
    dev_opening = wav_samples(musik / "AmbientDeveloper.wav")[:opening]
    after_start, after_tab = seconds(0, marks["menu"] + 3), seconds(marks["dev"] - 1, marks["dev"] + 3)
    likeness = {(heard, theme): best_alignment(recording_part, opening_part)
                for heard, recording_part in (("start-up", after_start), ("TAB", after_tab))
                for theme, opening_part in (("menu", menu_opening), ("developer", dev_opening))}
    print("# likeness of the sound to each theme's opening:",
          ", ".join(f"after {heard} {theme} {value:.2f}" for (heard, theme), value in likeness.items()))
    expect(likeness["start-up", "menu"] > 0.9 and likeness["start-up", "developer"] < 0.5,
           "the sound after start-up is not the menu theme's opening")
    expect(likeness["TAB", "developer"] > 0.9 and likeness["TAB", "menu"] < 0.5,
           "the sound after TAB into developer mode is not the developer theme's opening")
    passed("the music changes with the mode: the menu theme from start-up, the developer theme after TAB")

    # The pack played with --levels, the way a player or a level designer starts it. What the
    # test relies on is checked first with the installed hotfix-level on the pack's files.
    pack = workdir / "pack"
    pack.mkdir()
    for name, text in PACK.items():
        (pack / name).write_text(text)
    pack_levels = Levels(prefix / "bin" / "hotfix-level", pack)
    expect(pack_levels.run(pack / "Level1.grid", "R*600\n")[1] == "running",
           "holding right alone finishes or ends the pack's first level: its step is not in the way")
    expect(pack_levels.run(pack / "Level2.grid", "R*600\n")[1] == "win",
           "holding right does not finish the pack's second level")
    expect(all(pack_levels.run(pack / name, "RJ*600\n")[1] == "win" for name in PACK),
           "holding right and jump does not finish both levels of the pack")
    ending = resized(load_rgba(data / "Textures" / "Misc" / "the_end.png"), FRAME_SIZE)

    def is_ending(shot):
        return match_fraction(shot, ending) > 0.9

    def start_from_menu(game, what):
        game.hover(800, 200)
        game.wait_until(art.is_menu, 15, f"{what}: the main menu does not appear")
        game.click(START_AT[0] + 160, START_AT[1] + 80)
        game.hover(800, 100)
        game.wait_until(lambda shot: art.is_game(shot) and blob_box(shot, art.blob_colour) is not None,
                        5, f"{what}: Start does not open a level with its badge and the blob")

    command = [prefix / "bin" / "hotfix", "--levels", pack, "--level", "2"]
    with XSession() as session, GameWindow(session, command, somewhere, {"SDL_AUDIODRIVER": "dummy"}) as game:
        start_from_menu(game, "--levels DIR --level 2")
        session.xdotool("keydown", "Right")
        try:
            game.wait_until(is_ending, 30, "--level 2: holding right does not lead through the pack's second level "
                            "to the closing screen")
        finally:
            session.xdotool("keyup", "Right")
        passed("--levels DIR --level 2 opens the pack at its second level, whose door leads to the closing screen")

        # Keys count on the closing screen after its first second.
        time.sleep(1.5)
        game.key("space")
        start_from_menu(game, "after the closing screen")
        session.xdotool("keydown", "Right")
        try:
            wait_for_rest(game, art.blob_colour)
        except Failure:
            raise Failure("after the closing screen, holding right does not leave the blob stuck at the step of "
                          "the pack's first level: Start did not begin at level 1")
        finally:
            session.xdotool("keyup", "Right")
        passed("after the closing screen Start begins the pack again at its first level")
        # Right and jump held together hop the blob up the step and on through both doors.
        session.xdotool("keydown", "Right")
        session.xdotool("keydown", "Up")
        try:
            game.wait_until(is_ending, 60, "holding right and jump does not play the pack through to the closing screen")
        finally:
            session.xdotool("keyup", "Up")
            session.xdotool("keyup", "Right")
        passed("the pack's two levels are played through to the closing screen")

    # The first level that needs the board (Jump = 2), entered with a fresh board: in developer
    # mode H draws the next press on the board; the presses the hint shows, one after the other,
    # make the board say Jump = 2, and then nothing more is drawn. The plan is the one
    # hotfix-board --hint prints: the same planner from the same board. After every press the
    # rules panel and the hint's marks on the board are, pixel for pixel, what the game's own
    # drawing code draws headless for that board (hotfix-board-picture); the last board's panel
    # holds the line JUMP = 2 (a unit test of the board tool checks that board's lines).
    wall = first_level_needing_the_board(data / "Levels")
    expect(f"needs {JUMP_TWO}" in (data / "Levels" / f"Level{wall}.teach").read_text().splitlines(),
           f"level {wall}, the first that needs the board, does not need {JUMP_TWO} alone")
    hint_plan = subprocess.run([str(board_tool), "--hint", JUMP_TWO], capture_output=True, text=True,
                               timeout=120).stderr.strip()
    expect(hint_plan.startswith("hotfix-board: ") and ": " in hint_plan[14:], f"hotfix-board --hint prints no plan: {hint_plan}")
    hint_keys = hint_plan[14:].split(": ")[0].split(",")
    drawn_dir = workdir / "drawn"
    subprocess.run([str(build / "tools" / "board" / "hotfix-board-picture"), "--level", str(wall), "--keys",
                    ",".join(["H"] + hint_keys), str(drawn_dir)], check=True, timeout=600)
    # The frame before H, after H, and after each press the hint showed.
    drawn = [Image.open(drawn_dir / f"press-{n}.png").convert("RGB") for n in range(len(hint_keys) + 2)]
    panel_area = (BOARD_LEFT + BOARD_CELLS[0] * CELL, 0, WIDTH, HEIGHT)
    board_top = art.dev_badge.height + 20
    hint_board_area = (BOARD_LEFT, board_top, BOARD_LEFT + BOARD_CELLS[0] * CELL, board_top + BOARD_CELLS[1] * CELL)

    def hint_marks(shot):
        """Where the board's pixels are in the hint's colour."""
        return (pixels(shot.crop(hint_board_area)) == HINT_COLOUR).all(axis=2)

    def shows(shot, expected):
        """The panel exactly as drawn headless, and the hint's marks where it draws them (the
        avatar's idle animation aside, the board is the same too)."""
        return (np.array_equal(pixels(shot.crop(panel_area)), pixels(expected.crop(panel_area)))
                and np.array_equal(hint_marks(shot), hint_marks(expected)))

    with XSession() as session, GameWindow(session, [prefix / "bin" / "hotfix", "--level", str(wall)], somewhere,
                                           {"SDL_AUDIODRIVER": "dummy"}) as game:
        start_from_menu(game, f"--level {wall}")
        game.key("Tab")
        game.wait_until(lambda shot: opaque_match(shot, art.dev_badge, (10, 10)) > 0.98, 5,
                        f"level {wall}: TAB does not open developer mode")
        expect(not hint_marks(game.shot()).any(), f"level {wall}: a hint is drawn before H")
        game.wait_until(lambda shot: shows(shot, drawn[0]), 10,
                        f"level {wall}: developer mode's panel is not what the game draws headless for the starting puzzle")
        game.key("h")
        # The game searches 1.5 ms a frame; under the sanitizers the plan takes about a second
        # of CPU, so "thinking..." can last 15 s or more on a busy machine before the hint shows.
        game.wait_until(lambda shot: hint_marks(shot).sum() > 1000, 90, f"level {wall}: H draws no hint on the board")
        game.wait_until(lambda shot: shows(shot, drawn[1]), 10,
                        f"level {wall}: after H the panel or the hint's marks are not what the game draws headless")
        passed(f"at level {wall}, which needs Jump = 2, H draws the next press on the board and its plan in the panel")
        for press, key in enumerate(hint_keys):
            session.press(XDOTOOL_KEY[key], hold=0.05, gap=0.25)
            game.wait_until(lambda shot: shows(shot, drawn[press + 2]), 10,
                            f"after {press + 1} of the hint's presses ({key}) the panel or the hint's marks are not "
                            "what the game draws headless for that board")
        passed(f"after each of the {len(hint_keys)} presses the hint shows, the panel and the next hint are the "
               "game's own drawing of that board")
        expect(not hint_marks(game.shot()).any(), "the hint is still drawn once its presses are made")
        printed_before = len(game.stdout_lines())
        game.key("e")
        game.wait_until(lambda shot: len(game.stdout_lines()) > printed_before, 5, "E prints no evaluation report")
        expect(game.stdout_lines()[-1] == JUMP_TWO,
               f"after the {len(hint_keys)} presses the hint showed the board says {game.stdout_lines()[-1]}")
    passed(f"the {len(hint_keys)} presses the hint shows make the board say Jump = 2, and the panel reads so")

    # On a taller screen full screen keeps the picture's shape: scaled to the full width, with
    # black bars above and below.
    taller = (1920, 1200)
    with XSession(taller) as session, GameWindow(session, prefix / "bin" / "hotfix", somewhere,
                                                 {"SDL_AUDIODRIVER": "dummy"}) as game:
        game.hover(800, 200)
        game.wait_until(art.is_menu, 15, "the main menu does not appear on the taller screen")
        session.press("F11")
        session.wait_for_geometry(game.window, taller)
        game.box = (0, 0) + taller
        bar = (taller[1] - SCREEN_SIZE[1]) // 2
        kept = Image.new("RGB", taller)
        kept.paste(resized(art.menu(), SCREEN_SIZE).convert("RGB"), (0, bar))
        game.wait_until(lambda shot: match_fraction(shot, kept) > 0.97, 5,
                        "on a 1920 x 1200 screen full screen does not show the menu 1920 x 1080 between black bars")
    passed("on a taller screen full screen keeps the picture's shape, with black bars")
    return checks


def main():
    end_on_terminate()
    build = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory(prefix="hotfix-play-") as scratch:
        try:
            checks = play(build, Path(scratch))
        except Failure as failure:
            print(f"not ok - {failure}", file=sys.stderr)
            return 1
    print(f"{checks} checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
