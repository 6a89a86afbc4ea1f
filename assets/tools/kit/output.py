"""Writes a generator's files below the share folder, which is its one argument."""
import subprocess
import sys
from pathlib import Path

from .svg import at, document


def destination(name):
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} SHARE_FOLDER")
    file = Path(sys.argv[1], name)
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def _through(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def save_picture(name, width, height, body):
    """Saves a PNG, or a JPEG if the name ends in .jpg."""
    data = _through(["rsvg-convert"], document(width, height, body).encode())
    if name.endswith(".jpg"):
        data = _through(["pnmtojpeg", "-quality=90"], _through(["pngtopnm"], data))
    destination(name).write_bytes(data)


def save_art(name, width, height, body):
    save_picture(f"art/{name}.png", width, height, body)


def save_centred(name, size, shape, scale=1):
    """Saves a square picture of a shape drawn about the origin."""
    save_art(name, size, size, at(size / 2, size / 2, shape, scale))
