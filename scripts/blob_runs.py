"""The blob's runs through the shipped levels: worked out headless with the installed
hotfix-level, and played in the real window the same way, so that the end-to-end test and the
screenshot script follow whatever the levels hold."""

import subprocess
import tempfile
import time

import numpy as np

from xsession import FRAME_SIZE, Failure, blob_box, expect, pixels

WIDTH, HEIGHT = FRAME_SIZE



class Levels:
    """The blob's runs worked out with the installed hotfix-level."""

    def __init__(self, tool, folder):
        self.tool = tool
        self.files = sorted(folder.glob("Level*.grid"), key=lambda path: int(path.stem[5:]))
        expect(self.files and self.files[0].name == "Level1.grid", f"no Level1.grid in {folder}")

    def run(self, level, script, params=None):
        """(frame rows of the trace as (x, y, on ground, alive), the outcome: "dead", "win" or
        "running")."""
        with tempfile.NamedTemporaryFile("w", suffix=".inputs") as inputs:
            inputs.write(script)
            inputs.flush()
            command = [str(self.tool), "run", str(level), "--inputs", inputs.name, "--trace"]
            if params:
                command += ["--params", params]
            lines = subprocess.run(command, capture_output=True, text=True, check=True, timeout=60).stdout.splitlines()
        rows = [(int(f[1]), int(f[2]), f[5] == "1", f[6] == "1") for f in (line.split() for line in lines[:-1])]
        return rows, lines[-1].split()[0]

    def rise_of_a_jump(self, params=None):
        """How many pixels the blob rises in a jump from where it comes to rest in level 1, once
        out from under the ceiling over the start (the way out_from_under_the_start walks)."""
        rows, _ = self.run(self.files[0], "-*60\nR*30\n-*90\nJ*9\n-*120\n", params)
        resting_y = rows[179][1]
        expect(all(alive for *_, alive in rows), "the blob dies jumping where level 1 starts")
        return resting_y - min(y for _, y, _, _ in rows[180:])

    def way_to_die(self, params, most_jumps=12):
        """How the blob dies by holding right and jumping once each time it is stuck: the number
        of jumps, the level it dies in, the frames it takes and whether level 1 scrolls on the
        way. Being stuck against a wall is a state that lasts, so the moment a person (or the
        test) notices it and jumps does not change what follows."""
        frames, jumps, scrolls = 0, 0, False
        for level in self.files:
            # Right goes down with the blob at rest in level 1, and stays down into the next levels.
            script = f"-*{STILL_FRAMES}\n" if level == self.files[0] else ""
            while True:
                rows, outcome = self.run(level, script + "R*900\n", params)
                scrolls = scrolls or (level == self.files[0] and max(x for x, *_ in rows) > 384 + 300)
                if outcome == "dead":
                    return jumps, level.stem, frames + len(rows), scrolls
                if outcome == "win":
                    frames += len(rows)
                    break
                stuck = next((f for f in range(script_frames(script), len(rows) - STILL_FRAMES)
                              if rows[f][2] and len({x for x, *_ in rows[f:f + STILL_FRAMES]}) == 1), None)
                expect(stuck is not None and jumps < most_jumps,
                       f"holding right and jumping when stuck, the blob neither dies nor wins {level.name}")
                jumps += 1
                script += f"R*{stuck + STILL_FRAMES - script_frames(script)}\nRJ*9\n"
        raise Failure("holding right and jumping when stuck, the blob wins every level without dying")


# The frames the blob stays put before it counts as stuck.
STILL_FRAMES = 30


def script_frames(script):
    return sum(int(line.split("*")[1]) if "*" in line else 1 for line in script.split())


# Longer than any frame of a game slowed down by a loaded machine, so that "nothing moved for
# this long" means the blob is really at rest (or really stuck), not that no frame came.
STILL_SECONDS = 0.6


def wait_for_rest(window, colour, seconds=10):
    """The blob's box once its base has stayed put for STILL_SECONDS (it breathes when idle,
    but its base stays on the ground)."""
    seen = []

    def resting(shot):
        box = blob_box(shot, colour)
        seen.append((time.monotonic(), box))
        recent = [b for t, b in seen if t > seen[-1][0] - STILL_SECONDS]
        return box is not None and seen[0][0] < seen[-1][0] - STILL_SECONDS and all(
            b is not None and b[3] == box[3] and abs(b[0] - box[0]) <= 4 for b in recent)

    window.wait_until(resting, seconds, "the blob does not come to rest")
    return seen[-1][1]


def out_from_under_the_start(window, colour):
    """Walks the blob a few cells right from where a level starts, out from under the ceiling
    over the start, where a jump only bumps its head, and waits until it is at rest again."""
    window.x.xdotool("keydown", "d")
    try:
        time.sleep(0.5)
    finally:
        window.x.xdotool("keyup", "d")
    return wait_for_rest(window, colour)


def run_right_until(window, colour, done, seconds, message, on_shot=None):
    """Holds right, jumping once each time the blob is stuck (neither it nor the level has moved
    for twice STILL_SECONDS), until done(screenshot) holds: the way Levels.way_to_die works out."""
    still_since, looks_before = time.monotonic(), None

    def step(shot):
        nonlocal still_since, looks_before
        if on_shot:
            on_shot(shot)
        if done(shot):
            return True
        now = time.monotonic()
        box = blob_box(shot, colour)
        looks = None if box is None else (box, pixels(shot.crop((box[2] + 20, 150, WIDTH, HEIGHT)))[::8, ::8])
        if looks is None or looks_before is None or looks_before[0] != looks[0] \
                or not np.array_equal(looks_before[1], looks[1]):
            still_since, looks_before = now, looks
        elif now - still_since > 2 * STILL_SECONDS:
            window.x.press("Up", hold=0.15, gap=0)
            still_since, looks_before = time.monotonic(), None
        return False

    window.x.xdotool("keydown", "Right")
    try:
        return window.wait_until(step, seconds, message)
    finally:
        window.x.xdotool("keyup", "Right")
