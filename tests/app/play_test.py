#!/usr/bin/python3
"""The installed game played as a person would: a real window on a 1920 x 1080 X screen with a
window manager, real key presses and mouse clicks, checked by screenshots, by its standard
output and by the sound it writes through SDL's disk audio driver.

usage: play_test.py BUILD_DIR SOURCE_DIR

BUILD_DIR is installed into a scratch prefix, and the game is started from an unrelated
working directory. The pictures it should show are worked out from the installed asset tree,
so the test follows the art; the level played is read from the installed level files through
the installed hotfix-level, so it follows the levels too."""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import wave
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from xsession import FRAME_SIZE, SCREEN_SIZE, XSession, load_rgba, resized  # noqa: E402

WIDTH, HEIGHT = FRAME_SIZE
TITLE = "hotfix"

# Where the main menu puts its pictures in the 1600 x 900 frame.
BUTTON_SIZE = (320, 160)
HELP_AT, START_AT, QUIT_AT = (318, 450), (640, 450), (962, 450)
LOGO_AT, LOGO_SIZE = (1360, 695), (200, 200)
DEV_BACKGROUND = (44, 47, 63)

# The starting puzzle of developer mode turned into "Jump = 2" in row 1: the If goes to the left
# edge, the Jump up beside the top locked Equal, the Num_0 and the Num_1 are pushed out of the
# way and the Num_2 of the top row is slid along and pulled down next to the Equal.
JUMP_TWO_KEYS = ["Up", "A", "Up", "D", "S", "Right", "W", "W", "Right", "S", "S", "D", "D", "D", "W", "W",
                 "D", "W", "D", "S", "D", "Up", "A", "A", "A", "S", "Up"]
XDOTOOL_KEY = {"Up": "Up", "Down": "Down", "Left": "Left", "Right": "Right", "Space": "space",
               "W": "w", "A": "a", "S": "s", "D": "d", "E": "e"}

# SDL's disk audio driver announces itself on standard error; the test chose that driver.
DRIVER_LINES = {"CRITICAL: You are using the SDL disk i/o audio driver!"}
AUDIO_RATE, AUDIO_CHANNELS = 44100, 2


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


# ---------------------------------------------------------------- pictures


def pixels(picture):
    return np.asarray(picture.convert("RGB"), dtype=np.int16)


def match_fraction(shot, expected, tolerance=10):
    """The share of pixels whose colour is within tolerance of the expected picture's."""
    difference = np.abs(pixels(shot) - pixels(expected)).max(axis=2)
    return float((difference <= tolerance).mean())


def opaque_match(shot, picture, at, tolerance=10):
    """How much of picture's opaque part the screenshot shows at position at."""
    x, y = at
    region = pixels(shot.crop((x, y, x + picture.width, y + picture.height)))
    rgba = np.asarray(picture, dtype=np.int16)
    opaque = rgba[:, :, 3] == 255
    close = np.abs(region - rgba[:, :, :3]).max(axis=2) <= tolerance
    return float(close[opaque].mean())


def enlarged_rect(at, size, scale):
    """A hover button's rectangle at an enlargement, worked out as the button does."""
    (x, y), (w, h) = at, size
    return (int(x - w * (scale - 1) / 2), int(y - h * (scale - 1) / 2), int(w * scale), int(h * scale))


class Art:
    """The pictures the game should show, made from the installed asset tree."""

    def __init__(self, data):
        misc = data / "Textures" / "Misc"
        self.misc = misc
        self.background = resized(load_rgba(misc / "main_screen.png"), FRAME_SIZE)
        self.logo = resized(load_rgba(misc / "studio_logo.png"), LOGO_SIZE)
        self.buttons = {name: resized(load_rgba(misc / f"{name}_button.png"), BUTTON_SIZE)
                        for name in ("start", "help", "quit")}
        self.crash = resized(load_rgba(misc / "bluescreen_unknown.png"), FRAME_SIZE)
        self.slides = [resized(load_rgba(misc / name), FRAME_SIZE) for name in
                       ("help_screen.png", "help_screen2.png", "help_screen3.png", "help_screen4.png")]
        blocks = data / "Textures" / "Adventure" / "blocks"
        self.game_badge = self._badge(blocks / "mode_game.png")
        self.dev_badge = self._badge(data / "Textures" / "Dev" / "blocks" / "mode_dev.png")
        self.blob_colour = self._blob_colour(data, blocks)

    @staticmethod
    def _badge(path):
        badge = load_rgba(path)
        return resized(badge, (badge.width * 3, badge.height * 3))

    @staticmethod
    def _blob_colour(data, blocks):
        """The blob's most common colour that no tile or badge uses, to find it on screen."""
        others = set()
        for tile in blocks.glob("*.png"):
            others.update(colour[:3] for colour in load_rgba(tile).getdata() if colour[3] > 0)
        blob = load_rgba(data / "Textures" / "Adventure" / "characters" / "Rozi.png")
        counts = {}
        for colour in blob.getdata():
            if colour[3] == 255 and colour[:3] not in others:
                counts[colour[:3]] = counts.get(colour[:3], 0) + 1
        expect(counts, "every colour of the blob is also a tile colour: it cannot be found on screen")
        return max(counts, key=counts.get)

    def menu(self, start_scale=1.0):
        frame = self.background.copy()
        frame.alpha_composite(self.logo, LOGO_AT)
        for name, at in (("start", START_AT), ("help", HELP_AT), ("quit", QUIT_AT)):
            scale = start_scale if name == "start" else 1.0
            x, y, w, h = enlarged_rect(at, BUTTON_SIZE, scale)
            frame.alpha_composite(resized(self.buttons[name], (w, h)), (x, y))
        return frame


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


# ---------------------------------------------------------------- the player


class Player:
    """The game's window on the X screen, driven with real input."""

    def __init__(self, session, prefix, workdir, audio_file):
        self.x = session
        env = dict(session.env, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(audio_file))
        # Leaks reported by the sanitizers at exit belong to the system libraries here, not to the game.
        env["ASAN_OPTIONS"] = "detect_leaks=0"
        self.stdout_path = workdir / "stdout.txt"
        self.stderr_path = workdir / "stderr.txt"
        self.audio_file = audio_file
        self.process = subprocess.Popen([str(prefix / "bin" / "hotfix")], cwd=workdir, env=env,
                                        stdin=subprocess.DEVNULL, stdout=open(self.stdout_path, "wb"),
                                        stderr=open(self.stderr_path, "wb"))
        self.window = session.find_window(TITLE)
        session.xdotool("windowactivate", "--sync", self.window)
        self.box = session.wait_for_geometry(self.window, FRAME_SIZE)

    def shot(self):
        """The window's inside, as the player sees it."""
        return self.x.grab(self.box)

    def point(self, x, y):
        """Screen coordinates of a point of the frame in the window at rest."""
        return self.box[0] + x, self.box[1] + y

    def click(self, x, y):
        self.x.click(*self.point(x, y))

    def hover(self, x, y):
        self.x.xdotool("mousemove", *self.point(x, y))

    def key(self, *names, hold=0.12):
        self.x.press(*names, hold=hold)

    def audio_position(self):
        """Seconds of sound written so far."""
        return self.audio_file.stat().st_size / (AUDIO_CHANNELS * 2 * AUDIO_RATE)

    def stdout_lines(self):
        return self.stdout_path.read_text().splitlines()

    def wait_until(self, condition, seconds, message, every=0.05):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            expect(self.process.poll() is None, f"the game ended early with status {self.process.returncode}: "
                   + self.stderr_path.read_text())
            shot = self.shot()
            if condition(shot):
                return shot
            time.sleep(every)
        name = Path(tempfile.gettempdir()) / "hotfix-play-test-last.png"
        self.shot().save(name)
        raise Failure(f"{message} (last screenshot: {name})")

    def blob_box(self, shot, colour):
        """(left, top, right, bottom) of the blob's colour on screen, or None when it is not there."""
        found = np.all(pixels(shot) == colour, axis=2)
        found[:150, :500] = False  # the mode badge
        ys, xs = np.nonzero(found)
        if len(xs) < 20:
            return None
        return xs.min(), ys.min(), xs.max(), ys.max()


# ---------------------------------------------------------------- the level


def plan_death(level_tool, levels):
    """Keys to hold from the start of level 1 until the blob dies: the first of a few ways of
    playing (run right, run right jumping, jump, stand) that dies, possibly after winning some
    levels on the way. Each way is tried headless with the installed hotfix-level, starting
    after several waits, so that the moment the keys go down in the window does not matter."""
    ways = {"R": ["Right"], "RJ": ["Right", "Up"], "J": ["Up"], "LJ": ["Left", "Up"]}
    for keys, held in ways.items():
        frames = 0
        for level in sorted(levels.glob("Level*.grid"), key=lambda path: int(path.stem[5:])):
            outcomes, longest = set(), 0
            for wait in (20, 40, 60, 90):
                script = Path(tempfile.mkstemp(suffix=".inputs")[1])
                script.write_text(f"-*{wait}\n{keys}*3000\n" if level.name == "Level1.grid" else f"{keys}*3000\n")
                result = subprocess.run([str(level_tool), "run", str(level), "--inputs", str(script)],
                                        capture_output=True, text=True, check=True)
                script.unlink()
                words = result.stdout.split()  # "dead at frame N", "win at frame N" or "running at frame N"
                outcomes.add(words[0])
                longest = max(longest, int(words[-1]))
            if len(outcomes) != 1:
                break  # the outcome depends on when the keys go down: not a way to rely on
            outcome = outcomes.pop()
            frames += longest
            if outcome == "dead":
                return held, level.stem, frames
            if outcome != "win":
                break
    raise Failure("no simple way to die found in the shipped levels (hold right, right and jump, jump)")


def scroll_between(before, after):
    """The leftward shift of the level between two screenshots below the badge, with the share of
    pixels that match at that shift and at none."""
    a, b = pixels(before)[150:], pixels(after)[150:]

    def matching(shift):
        return float((np.abs(a[:, shift:] - b[:, :WIDTH - shift]).max(axis=2) <= 10).mean())

    best = max(range(0, WIDTH // 2, 2), key=matching)
    return best, matching(best), matching(0)


def rise_of_a_jump(player, colour):
    """How many pixels the blob's top rises in one jump from standing, seen in screenshots."""
    resting = player.blob_box(player.shot(), colour)
    expect(resting is not None, "the blob is not on screen before the jump")
    player.x.xdotool("keydown", "w")
    start, highest = time.monotonic(), resting[1]
    while time.monotonic() - start < 1.6:
        if time.monotonic() - start > 0.15:
            player.x.xdotool("keyup", "w")
        box = player.blob_box(player.shot(), colour)
        # Gone from the screen while rising: it left through the top, a whole blob at least.
        highest = min(highest, box[1] if box is not None else -128)
    player.x.xdotool("keyup", "w")
    time.sleep(0.8)
    return resting[1] - highest


# ---------------------------------------------------------------- the test


def play(build, workdir):
    prefix = workdir / "prefix"
    subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], check=True, stdout=subprocess.DEVNULL)
    data = prefix / "share" / "hotfix"
    art = Art(data)
    level_tool = prefix / "bin" / "hotfix-level"
    board_tool = prefix / "bin" / "hotfix-board"
    somewhere = workdir / "somewhere else"
    somewhere.mkdir()
    audio_file = workdir / "sound.raw"
    marks = {}

    with XSession() as session:
        player = Player(session, prefix, somewhere, audio_file)
        checks = 0

        def passed(what):
            nonlocal checks
            checks += 1
            print(f"ok {checks} - {what}", flush=True)

        # The main menu: the background, the logo and each button where they belong.
        player.hover(800, 200)
        player.wait_until(lambda shot: match_fraction(shot, art.menu()) > 0.98, 15, "the main menu does not appear")
        marks["menu"] = player.audio_position()
        passed("the main menu shows its background, logo and buttons")

        # The hovered button grows under the pointer.
        player.hover(800, 530)
        hovered = art.menu(start_scale=1.2)
        start_area = (START_AT[0], 430, START_AT[0] + BUTTON_SIZE[0], 630)
        shot = player.wait_until(lambda shot: match_fraction(shot.crop(start_area), hovered.crop(start_area)) > 0.95,
                                 5, "the Start button does not grow under the pointer")
        expect(match_fraction(shot.crop(start_area), art.menu().crop(start_area)) < 0.9,
               "the grown Start button looks like the resting one")
        passed("the Start button grows under the pointer")

        # F11: the whole screen, the picture scaled with its aspect kept.
        player.hover(800, 200)
        session.press("F11")
        session.wait_for_geometry(player.window, SCREEN_SIZE)
        scaled_menu = resized(art.menu(), SCREEN_SIZE)
        player.box = (0, 0) + SCREEN_SIZE
        player.wait_until(lambda shot: match_fraction(shot, scaled_menu) > 0.97, 5,
                          "in full screen the menu is not the window's picture scaled to the screen")
        passed("F11 fills the screen with the picture scaled 1.2 times both ways")

        # A click on the scaled Help button hits it: the point is inside the scaled button but
        # below every button of the unscaled frame.
        session.click(400, 700)
        player.wait_until(lambda shot: match_fraction(shot.crop((0, 200, 1920, 1080)),
                                                      resized(art.slides[0], SCREEN_SIZE).crop((0, 200, 1920, 1080))) > 0.97,
                          5, "a click on the scaled Help button does not open the help")
        passed("a click on the scaled Help button opens the help")

        session.press("F11")
        player.box = session.wait_for_geometry(player.window, FRAME_SIZE)
        passed("F11 again gives back the 1600 x 900 window")

        # Help: the right arrow slides to the next page; the X returns to the menu.
        below_counter = (0, 100, WIDTH, HEIGHT)
        player.wait_until(lambda shot: match_fraction(shot.crop(below_counter), art.slides[0].crop(below_counter)) > 0.98,
                          5, "the first help page is not shown in the window")
        player.key("Right")
        player.wait_until(lambda shot: match_fraction(shot.crop(below_counter), art.slides[1].crop(below_counter)) > 0.98,
                          5, "the right arrow does not slide to the second help page")
        passed("the right arrow slides to the second help page")
        x_size = int(load_rgba(art.misc / "X.png").width * 2.5)
        player.click(WIDTH - 10 - x_size // 2, 10 + x_size // 2)
        player.wait_until(lambda shot: match_fraction(shot, art.menu()) > 0.98, 5, "the X does not return to the menu")
        passed("the X returns to the main menu")

        # Start: level 1, then the way to die that the levels offer.
        held, dying_level, frames = plan_death(level_tool, data / "Levels")
        player.click(START_AT[0] + 160, START_AT[1] + 80)
        player.hover(800, 100)
        player.wait_until(lambda shot: opaque_match(shot, art.game_badge, (10, 10)) > 0.98
                          and player.blob_box(shot, art.blob_colour) is not None,
                          5, "Start does not open the level with its badge and the blob")
        marks["game"] = player.audio_position()
        passed("Start opens level 1")
        time.sleep(0.6)
        for key in held:
            session.xdotool("keydown", key)
        player.wait_until(lambda shot: match_fraction(shot, art.crash) > 0.98, frames / 60 * 3 + 10,
                          f"holding {'+'.join(held)} does not end on the crash screen ({dying_level}, "
                          f"frame {frames} counted from level 1)")
        for key in held:
            session.xdotool("keyup", key)
        passed(f"dying in {dying_level} shows the crash screen")
        time.sleep(0.3)
        player.key("q")
        player.wait_until(lambda shot: opaque_match(shot, art.game_badge, (10, 10)) > 0.98
                          and (box := player.blob_box(shot, art.blob_colour)) is not None and box[0] < 400,
                          5, "a key on the crash screen does not restart the level")
        passed("a key restarts the level")
        time.sleep(1.0)  # the blob lands

        default_rise = rise_of_a_jump(player, art.blob_colour)
        expect(default_rise > 100, f"the blob rose only {default_rise} pixels in a jump")
        passed(f"a default jump rises {default_rise} pixels")

        # Holding right scrolls the level and the blob stays near the left third.
        before = player.shot()
        session.xdotool("keydown", "Right")
        time.sleep(1.2)
        scrolled = player.shot()
        session.xdotool("keyup", "Right")
        box = player.blob_box(scrolled, art.blob_colour)
        expect(box is not None, "the blob is not on screen while running right")
        shift, moved_match, still_match = scroll_between(before, scrolled)
        expect(shift > 0 and moved_match > still_match + 0.05,
               f"the level does not scroll: {still_match:.0%} of it is unchanged, "
               f"{moved_match:.0%} matches at the best shift, {shift} pixels")
        expect(WIDTH / 6 < (box[0] + box[2]) / 2 < WIDTH / 3 + 100,
               f"the blob is at x = {(box[0] + box[2]) // 2} while the level scrolls, not near the left third")
        passed("holding right scrolls the level with the blob near the left third")
        time.sleep(1.0)

        # TAB: developer mode, its background beside and below the board.
        player.key("Tab")
        shot = player.wait_until(lambda shot: opaque_match(shot, art.dev_badge, (10, 10)) > 0.98, 5,
                                 "TAB does not open developer mode")
        marks["dev"] = player.audio_position()
        # Left of the board and below it (the board starts 80 pixels from the left, 20 below the badge).
        board_bottom = art.dev_badge.height + 20 + 6 * 128
        beside = np.concatenate([pixels(shot.crop((0, 100, 70, HEIGHT))).reshape(-1, 3),
                                 pixels(shot.crop((0, board_bottom + 4, WIDTH, HEIGHT))).reshape(-1, 3)])
        expect((beside == DEV_BACKGROUND).all(axis=1).mean() > 0.99,
               "developer mode's background is not (44, 47, 63) left of and below the board")
        passed("TAB opens developer mode")

        # The key sequence builds Jump = 2; E prints the same report as the board tool.
        expected = subprocess.run([str(board_tool), "--keys", ",".join(JUMP_TWO_KEYS)], capture_output=True,
                                  text=True, check=True).stdout.splitlines()
        # The tool prints the board and the avatar's line, then the report.
        report = expected[next(i for i, line in enumerate(expected) if line.startswith("avatar ")) + 1:]
        expect(report[-1] == "{'jump': 2}", f"the board tool does not build Jump = 2: {report}")
        for key in JUMP_TWO_KEYS:
            player.key(XDOTOOL_KEY[key], hold=0.05)
        printed_before = len(player.stdout_lines())
        player.key("e")
        player.wait_until(lambda shot: len(player.stdout_lines()) >= printed_before + len(report), 5,
                          "E prints no evaluation report")
        expect(player.stdout_lines()[printed_before:] == report,
               f"E printed {player.stdout_lines()[printed_before:]}, the board tool {report}")
        passed("the keys build Jump = 2 and E prints its report")

        player.key("Tab")
        player.wait_until(lambda shot: opaque_match(shot, art.game_badge, (10, 10)) > 0.98, 5,
                          "TAB does not return to the game")
        marks["back"] = player.audio_position()
        time.sleep(0.5)
        higher_rise = rise_of_a_jump(player, art.blob_colour)
        expect(higher_rise > default_rise * 1.5,
               f"with Jump = 2 the blob rose {higher_rise} pixels, the default jump {default_rise}")
        passed(f"TAB returns and the jump rises {higher_rise} pixels")

        # Closing the window ends the game with status 0 and nothing unexpected on standard error.
        session.xdotool("windowactivate", "--sync", player.window)
        session.xdotool("key", "alt+F4")
        try:
            status = player.process.wait(10)
        except subprocess.TimeoutExpired:
            player.process.kill()
            raise Failure("closing the window does not end the game")
        expect(status == 0, f"closing the window ended the game with status {status}")
        errors = [line for line in player.stderr_path.read_text().splitlines()
                  if line not in DRIVER_LINES and not line.startswith("CRITICAL:  Writing to file")]
        expect(not errors, "standard error: " + "\n".join(errors))
        passed("closing the window ends the game with status 0 and a clean standard error")

    # Sound: not silent after start-up, and the music changes with the mode.
    recording = np.fromfile(audio_file, dtype="<i2").astype(np.float64)

    def seconds(start, end):
        return recording[int(start * AUDIO_RATE) * AUDIO_CHANNELS: int(end * AUDIO_RATE) * AUDIO_CHANNELS]

    rms = np.sqrt(np.mean(seconds(marks["menu"], marks["back"]) ** 2))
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
    return checks


def main():
    build, _source = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop"):
        if shutil.which(tool) is None:
            print(f"play_test: {tool} is missing; scripts/setup.sh installs it", file=sys.stderr)
            return 1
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
