"""What every example shares, so that each one shows only its subject: the command line, starting the
engine, the frame loop and the closing screenshot.

    --frames N        draw N frames, then stop (without it: until Escape)
    --screenshot FILE write the last frame to FILE (PNG) before stopping

Run an example in a folder that holds plugins.cfg, ogre.cfg and resources.cfg (build/bin, where the build
puts them), with QUILLON_LIBRARY_PATH naming the folder of the libraries. With QUILLON_NO_CONFIG_DIALOG=1
the engine starts on ogre.cfg without asking.
"""
from __future__ import annotations

import argparse
import sys

import quillon

q = quillon.engine

# Examples move things by a fixed step each frame, not by the clock, so that every run draws the same
# pictures whatever the machine's speed.
STEP = 1 / 60

# The key code of Escape for KeyDown.
ESCAPE = 1


def _at_least_one(text: str) -> int:
    frames = int(text)
    if frames < 1:
        raise argparse.ArgumentTypeError("at least 1")
    return frames


class Run:
    """The command line's wishes and the frames drawn so far."""

    def __init__(self, choices: dict[str, range]) -> None:
        parser = argparse.ArgumentParser()
        parser.add_argument("--frames", type=_at_least_one, default=0, help="frames to draw (default: until Escape)")
        parser.add_argument("--screenshot", help="where the last frame goes (PNG)")
        for name, allowed in choices.items():
            parser.add_argument(f"--{name}", type=int, choices=allowed, default=allowed[0], metavar="N",
                                help=f"from {allowed[0]} to {allowed[-1]} (default: {allowed[0]})")
        options = parser.parse_args()
        self.frames: int = options.frames
        self.screenshot: str | None = options.screenshot
        # The example's own options, by name.
        self.choices: dict[str, int] = {name: getattr(options, name) for name in choices}
        self.drawn = 0

    def next_frame(self) -> bool:
        """Draws a frame of the scene as it stands and reads the keyboard and mouse for the next one (read
        them after this call: nothing else reads them). True while more frames are wanted, False once the
        last one is drawn, Escape is down or the engine asks to stop."""
        if q.Render3D() == -1:
            return False
        self.drawn += 1
        q.CaptureInput()
        if q.KeyDown(ESCAPE):
            return False
        return self.frames == 0 or self.drawn < self.frames

    def finish(self) -> int:
        """Writes the screenshot when one was asked for; the program's exit status."""
        if self.screenshot is not None and q.SaveScreenshot(self.screenshot) != 1:
            print(f"could not write {self.screenshot}: {q.LastError()}", file=sys.stderr)
            return 1
        return 0


def arguments(**choices: range) -> Run:
    """Reads the command line; a mistake in it ends the program with a word on how to call it. Each
    keyword is an option of the example's own, --NAME N, and the whole numbers N it takes; without the
    option, the first of them."""
    return Run(choices)


def start(**choices: range) -> Run:
    """Reads the command line (with the example's own options, as arguments() does), opens the engine's
    window and makes the scene that the example fills."""
    run = arguments(**choices)
    if q.InitOgre() == -1:
        sys.exit("the engine did not start: cancelled, or see Ogre.log")
    q.CreateSceneMan()
    return run
