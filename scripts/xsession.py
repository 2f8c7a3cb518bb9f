"""A private X screen with a window manager, and the real input and screenshots a player's
desktop would give: the end-to-end test and the screenshot script drive the installed game
through it.

Needs Debian's xvfb, openbox, xdotool and x11-utils, and Python's Pillow (python3-pil)."""

import os
import re
import subprocess
import tempfile
import time

from PIL import Image, ImageGrab

SCREEN_SIZE = (1920, 1080)
FRAME_SIZE = (1600, 900)  # the game's picture: its window at rest


class XSession:
    """Xvfb on the first free display, openbox managing it; ended by close()."""

    def __init__(self):
        self._processes = []
        read_end, write_end = os.pipe()
        width, height = SCREEN_SIZE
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
        self._wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self._run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False), 10, "openbox did not start")

    def close(self):
        for process in reversed(self._processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self._processes.clear()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _run(self, command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True)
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

    def press(self, *keys, hold=0.12):
        """Each key down, held long enough for the game to see it held, then up again."""
        for key in keys:
            self.xdotool("keydown", key)
            time.sleep(hold)
            self.xdotool("keyup", key)
            time.sleep(0.05)

    def click(self, x, y, hold=0.15):
        """The left button pressed and held at screen point (x, y): the menus act on the held state."""
        self.xdotool("mousemove", x, y)
        time.sleep(0.1)
        self.xdotool("mousedown", 1)
        time.sleep(hold)
        self.xdotool("mouseup", 1)


def load_rgba(path):
    return Image.open(path).convert("RGBA")


def resized(picture, size):
    """The game's resize: nearest pixel, no smoothing."""
    return picture.resize(size, Image.Resampling.NEAREST)
