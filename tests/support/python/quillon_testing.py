"""Test support for Python tests that run the engine: a private X server, the configuration dialog
answered, a working folder with the configuration files, and pictures read back."""
from __future__ import annotations

import contextlib
import os
import pathlib
import shutil
import subprocess
from collections.abc import Iterator

SOURCE = pathlib.Path(__file__).resolve().parents[3]
OUTPUT = pathlib.Path(os.environ["QUILLON_OUTPUT_DIR"])
CONFIGURATION_FILES = ("plugins.cfg", "ogre.cfg", "resources.cfg")


@contextlib.contextmanager
def private_display() -> Iterator[str]:
    """An Xvfb of our own; yields its display name, which it also puts in DISPLAY."""
    read_end, write_end = os.pipe()
    # -noreset: a server whose last client leaves would reset and refuse connections for a moment.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    if not number:
        server.kill()
        raise RuntimeError("Xvfb did not start: is it installed?")
    previous = os.environ.get("DISPLAY")
    os.environ["DISPLAY"] = f":{number}"
    try:
        yield os.environ["DISPLAY"]
    finally:
        if previous is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = previous
        server.terminate()
        server.wait(timeout=10)


@contextlib.contextmanager
def dialog_accepted() -> Iterator[None]:
    """Clicks Accept in the engine's configuration dialog once it appears on the current display."""
    clicker = subprocess.Popen(["bash", str(SOURCE / "scripts" / "accept-config-dialog.sh")])
    try:
        yield
    finally:
        if clicker.poll() is None:
            clicker.terminate()
        clicker.wait(timeout=10)


def working_folder(folder: pathlib.Path, configuration: pathlib.Path = OUTPUT) -> pathlib.Path:
    """`folder` made a place the engine starts in: copies of the configuration files, media beside them."""
    folder.mkdir(parents=True, exist_ok=True)
    for name in CONFIGURATION_FILES:
        shutil.copy(configuration / name, folder / name)
    if (configuration / "media").exists():
        (folder / "media").symlink_to(configuration / "media")
    return folder


def wait_for(process: subprocess.Popen, seconds: float) -> int:
    """The process's exit status; kills it when it runs past `seconds`."""
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise


class Picture:
    """A PNG's pixels, read through ImageMagick."""

    def __init__(self, png: pathlib.Path):
        size = subprocess.run(["identify", "-format", "%w %h", str(png)], capture_output=True, text=True, check=True)
        self.width, self.height = map(int, size.stdout.split())
        self.bytes = subprocess.run(["convert", str(png), "-depth", "8", "rgb:-"], capture_output=True,
                                    check=True).stdout

    def at(self, x: int, y: int) -> tuple[int, int, int]:
        at = (y * self.width + x) * 3
        return self.bytes[at], self.bytes[at + 1], self.bytes[at + 2]

    def count(self, test) -> int:
        return sum(1 for y in range(self.height) for x in range(self.width) if test(self.at(x, y)))


# The crates are strongly orange, the ground a muted green, sparks bright, whatever the light.
def is_crate(c: tuple[int, int, int]) -> bool:
    return c[0] > 60 and 10 * c[0] > 14 * c[1] and c[0] > 3 * c[2]


def is_ground(c: tuple[int, int, int]) -> bool:
    return c[1] > c[0] and c[1] > c[2] and c[1] > 40


def is_spark(c: tuple[int, int, int]) -> bool:
    return c[0] > 150 and c[1] > 150


def is_crate_shade(c: tuple[int, int, int]) -> bool:
    """The face of a crate turned away from the light: a dark brown."""
    return 20 < c[0] < 90 and 10 * c[0] >= 16 * c[1] and c[1] > c[2]


def crate_columns_standing(picture: Picture) -> tuple[int, int]:
    """Columns with crate pixels, and those where the crate's lowest pixel, lit or shaded, meets ground (or
    sparks) just below."""
    columns = standing = 0
    for x in range(picture.width):
        if not any(is_crate(picture.at(x, y)) for y in range(picture.height)):
            continue
        columns += 1
        lowest = max(y for y in range(picture.height) if is_crate(picture.at(x, y)) or is_crate_shade(picture.at(x, y)))
        below = range(lowest + 1, min(lowest + 5, picture.height))
        standing += any(is_ground(picture.at(x, y)) or is_spark(picture.at(x, y)) for y in below)
    return columns, standing
