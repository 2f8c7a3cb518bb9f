"""A private X screen with a window manager, and the real input and screenshots a player's
desktop would give: the end-to-end test and the screenshot script drive the installed game
through it.

Needs Debian's xvfb, openbox, xdotool and x11-utils, and Python's Pillow and NumPy
(python3-pil, python3-numpy)."""

import os
import re
import signal
import subprocess
import tempfile
import time
from pathlib import Path

import numpy as np
from PIL import Image, ImageGrab

SCREEN_SIZE = (1920, 1080)
FRAME_SIZE = (1600, 900)  # the game's picture: its window at rest
TITLE = "hotfix"


class Failure(Exception):
    pass


def installed_data(build, prefix):
    """Where an install of the build at prefix keeps the game's data: the build's
    HOTFIX_DATA_DIR under the prefix (share/hotfix, share/games/hotfix for the package)."""
    cache = (Path(build) / "CMakeCache.txt").read_text()
    match = re.search(r"^HOTFIX_DATA_DIR:STRING=(.*)$", cache, re.MULTILINE)
    expect(match, f"{build}/CMakeCache.txt does not say where the data is installed")
    return Path(prefix) / match.group(1)


def expect(condition, message):
    if not condition:
        raise Failure(message)


def end_on_terminate():
    """A terminate signal (a test's time running out) unwinds like an error, so the X server,
    the window manager and the game are ended by their context managers."""
    def unwind(signum, _frame):
        raise SystemExit(f"stopped by signal {signum}")
    signal.signal(signal.SIGTERM, unwind)


class XSession:
    """Xvfb on the first free display, openbox managing it; ended by close()."""

    def __init__(self, screen_size=SCREEN_SIZE):
        self._processes = []
        self.screen_size = screen_size
        read_end, write_end = os.pipe()
        width, height = screen_size
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._processes.append(server)
        os.close(write_end)
        with os.fdopen(read_end) as display_number:
            number = display_number.readline().strip()
        if not number:
            self.close()
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.display)
        # Openbox reads its settings from the XDG folders: give it an empty home of its own.
        self._home = tempfile.TemporaryDirectory(prefix="hotfix-openbox-")
        wm_env = dict(self.env, HOME=self._home.name, XDG_CONFIG_HOME=self._home.name)
        self._processes.append(subprocess.Popen(["openbox"], env=wm_env,
                                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        # A machine busy building and testing can take a while to start it.
        try:
            self._wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self._run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False), 30, "openbox did not start")
        except BaseException:
            self.close()
            raise

    def close(self):
        for process in reversed(self._processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self._processes.clear()
        self._home.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _run(self, command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=20)
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(command)}: {result.stderr.strip()}")
        return result.stdout

    @staticmethod
    def _wait_for(condition, seconds, message):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.05)
        raise TimeoutError(message)

    def xdotool(self, *arguments):
        return self._run(["xdotool", *map(str, arguments)])

    def find_window(self, title, seconds=30):
        """The id of the visible window of that exact title, once it is mapped."""
        found = []

        def look():
            ids = self._run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                            check=False).split()
            found[:] = ids
            return bool(ids)

        self._wait_for(look, seconds, f"no window named {title}")
        return found[0]

    def geometry(self, window):
        """(x, y, width, height) of a window's inside, in screen pixels."""
        info = self._run(["xwininfo", "-id", window])

        def field(name):
            return int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))

        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"))

    def wait_for_geometry(self, window, size, seconds=10):
        self._wait_for(lambda: self.geometry(window)[2:] == size, seconds,
                       f"the window did not become {size[0]} x {size[1]}")
        return self.geometry(window)

    def grab(self, box=None):
        """A screenshot of the screen, or of box = (x, y, width, height) on it, as RGB."""
        bbox = None if box is None else (box[0], box[1], box[0] + box[2], box[1] + box[3])
        return ImageGrab.grab(bbox=bbox, xdisplay=self.display).convert("RGB")

    def press(self, *keys, hold=0.12, gap=0.08):
        """Each key down, held long enough for the game to see it held, then up again; the gap
        keeps two keys out of one frame even when frames are slow."""
        for key in keys:
            self.xdotool("keydown", key)
            time.sleep(hold)
            self.xdotool("keyup", key)
            time.sleep(gap)

    def click(self, x, y, hold=0.15):
        """The left button pressed and held at screen point (x, y): the menus act on the held state."""
        self.xdotool("mousemove", x, y)
        time.sleep(0.1)
        self.xdotool("mousedown", 1)
        time.sleep(hold)
        self.xdotool("mouseup", 1)


class GameWindow:
    """The installed game started in the session, its window found and focused; the game is
    ended when the context is left, whatever happened."""

    def __init__(self, session, game, workdir, extra_env=None):
        """game: the program, or a whole command line as a list (found on extra_env's PATH)."""
        self.x = session
        env = dict(session.env, SDL_VIDEODRIVER="x11", **(extra_env or {}))
        # Leaks reported by the sanitizers at exit belong to the system libraries here, not to the game.
        env["ASAN_OPTIONS"] = "detect_leaks=0"
        self.stdout_path = Path(workdir) / "stdout.txt"
        self.stderr_path = Path(workdir) / "stderr.txt"
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            command = list(map(str, game)) if isinstance(game, list) else [str(game)]
            self.process = subprocess.Popen(command, cwd=workdir, env=env, stdin=subprocess.DEVNULL,
                                            stdout=out, stderr=err)
        try:
            self._find_window(seconds=30)
        except BaseException:
            self.end()
            raise

    def _find_window(self, seconds):
        # The game may put up a first window and replace it while it chooses its way to the
        # screen: the window that stays is the one that takes the focus.
        deadline = time.monotonic() + seconds
        while True:
            try:
                self.window = self.x.find_window(TITLE, seconds)
                self.x.xdotool("windowactivate", "--sync", self.window)
                self.box = self.x.wait_for_geometry(self.window, FRAME_SIZE)
                return
            except RuntimeError:
                expect(self.process.poll() is None, f"the game ended with status {self.process.returncode}: "
                       + self.stderr_path.read_text())
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.end()

    def end(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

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

    def stdout_lines(self):
        return self.stdout_path.read_text().splitlines()

    def wait_until(self, condition, seconds, message, every=0.05):
        """The first screenshot for which condition holds; a failure, with the last screenshot
        kept, when none does in time or the game ends."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            expect(self.process.poll() is None, f"the game ended early with status {self.process.returncode}: "
                   + self.stderr_path.read_text())
            shot = self.shot()
            if condition(shot):
                return shot
            time.sleep(every)
        name = Path(tempfile.gettempdir()) / "hotfix-window-last.png"
        self.shot().save(name)
        raise Failure(f"{message} (last screenshot: {name})")


def load_rgba(path):
    return Image.open(path).convert("RGBA")


def resized(picture, size):
    """The game's resize: nearest pixel, no smoothing."""
    return picture.resize(size, Image.Resampling.NEAREST)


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


def badge(path):
    """A mode badge as the scenes show it: three times its picture's size."""
    picture = load_rgba(path)
    return resized(picture, (picture.width * 3, picture.height * 3))


def blob_colour(data):
    """The blob's most common colour that no tile or badge uses, to find it on screen."""
    blocks = data / "Textures" / "Adventure" / "blocks"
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


def blob_box(shot, colour, offset_x=0):
    """(left, top, right, bottom) of the blob on screen, or None when it is not there. Only rows
    and columns with several pixels of its colour count, so a stray pixel of text elsewhere
    that happens to share it does not stretch the box."""
    found = np.all(pixels(shot) == colour, axis=2)
    rows = np.nonzero(found.sum(axis=1) >= 4)[0]
    columns = np.nonzero(found.sum(axis=0) >= 2)[0]
    if len(rows) < 2 or len(columns) < 8:
        return None
    return offset_x + columns.min(), rows.min(), offset_x + columns.max(), rows.max()


# The banner in which the game speaks over the level (the level card, a nudge): a dark box with
# a gold edge, centred under the mode badge.
BANNER_EDGE = (240, 196, 64)


def banner_box(shot):
    """(left, top, right, bottom) of the banner's gold edge on screen, or None: its top edge is a
    gold line at least 100 pixels long in the band under the badge, and its sides run down from
    that line's ends."""
    gold = np.all(pixels(shot) == BANNER_EDGE, axis=2)
    for top in range(60, 140):
        columns = np.nonzero(gold[top])[0]
        if len(columns) < 100:
            continue
        left, right = int(columns.min()), int(columns.max())
        bottom = top
        while bottom + 1 < gold.shape[0] and gold[bottom + 1, left] and gold[bottom + 1, right]:
            bottom += 1
        return left, top, right, bottom
    return None


def first_level_needing_the_board(levels):
    """The number of the first level whose teaching file names a map it needs."""
    number = 1
    while (levels / f"Level{number}.grid").is_file():
        teach = levels / f"Level{number}.teach"
        if teach.is_file() and any(line.split()[:1] == ["needs"] for line in teach.read_text().splitlines()):
            return number
        number += 1
    raise Failure(f"no level in {levels} needs the board")
