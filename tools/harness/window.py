"""The game in a real window on a private Xvfb display, with a mouse to play it and its pixels to look at."""
import mmap
import os
import struct
import subprocess
import time
from pathlib import Path

from harness import BIN

SCREEN = (1280, 1080)
CANVAS = (1080, 1920)
PATIENCE_SECONDS = 60


def until(condition, what):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(0.005)
    return result


class Display:
    def __init__(self, folder):
        command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "%dx%dx24" % SCREEN, "-fbdir", folder]
        self.server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = {**os.environ, "DISPLAY": ":" + self.server.stdout.readline().strip()}
        self.environment.pop("WAYLAND_DISPLAY", None)
        # The frame buffer is an XWD file: a header, a colour table, then rows of blue, green, red and padding.
        with open(Path(folder) / "Xvfb_screen0", "rb") as file:
            self.frame = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        header = struct.unpack_from(">25I", self.frame)
        self.pixels_at, self.row_bytes = header[0] + 12 * header[19], header[12]

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()

    def colour(self, x, y):
        at = self.pixels_at + y * self.row_bytes + 4 * x
        return tuple(reversed(self.frame[at : at + 3]))

    def xdotool(self, *words):
        command = ["xdotool", *map(str, words)]
        return subprocess.run(command, env=self.environment, capture_output=True, text=True, check=True).stdout


class Game(subprocess.Popen):
    """Places are in canvas units, as kelvor-drive gives them."""

    def __init__(self, display, data, *options, program=BIN / "kelvor", **more):
        super().__init__([program, "--data-dir", data, *options], env=display.environment, **more)
        self.display = display
        # Where the window opens; locate() asks the display.
        self.box = ((SCREEN[0] - 540) // 2, (SCREEN[1] - 960) // 2, 540, 960)

    def __exit__(self, *rest):
        self.kill()
        super().__exit__(*rest)

    def locate(self):
        self.window = self.display.xdotool("search", "--sync", "--onlyvisible", "--pid", self.pid).split()[-1]
        lines = self.display.xdotool("getwindowgeometry", "--shell", self.window).split()
        geometry = dict(line.split("=") for line in lines)
        self.box = tuple(int(geometry[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def pixel(self, place):
        left, top, width, height = self.box
        scale = min(width / CANVAS[0], height / CANVAS[1])
        return round(left + width / 2 + place[0] * scale), round(top + height / 2 - place[1] * scale)

    def colour(self, place):
        if self.poll() is not None:
            raise RuntimeError(f"the game ended with status {self.returncode}")
        return self.display.colour(*self.pixel(place))

    def tap(self, place):
        self.display.xdotool("mousemove", *self.pixel(place), "click", 1)

    def drag(self, start, end, steps=12):
        words = ["mousemove", *self.pixel(start), "mousedown", 1]
        for step in range(1, steps + 1):
            place = [a + (b - a) * step / steps for a, b in zip(start, end)]
            words += ["sleep", 0.02, "mousemove", *self.pixel(place)]
        self.display.xdotool(*words, "mouseup", 1)


def is_gold(colour):
    return colour[0] > 225 and colour[1] > 150 and colour[2] < 140


def on_button(centre):
    """A place on a wide button's face, beside its label."""
    return centre[0] - 290, centre[1] + 10
