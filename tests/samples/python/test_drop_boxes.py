"""samples/python/drop_boxes.py run unattended as a person runs it, under a private X server: every box at
rest on the plane or on another box, sparks for each landing, and a screenshot that shows it."""
import os
import re
import subprocess
import sys

import pytest

from quillon_testing import (SOURCE, Picture, crate_columns_standing, dialog_accepted, private_display, wait_for,
                             working_folder)


@pytest.fixture(scope="module")
def unattended_run(tmp_path_factory):
    folder = working_folder(tmp_path_factory.mktemp("drop_boxes"))
    shot = folder / "drop_boxes.png"
    with private_display(), dialog_accepted():
        env = dict(os.environ, PYTHONPATH=str(SOURCE / "bindings" / "python"))
        process = subprocess.Popen([sys.executable, str(SOURCE / "samples" / "python" / "drop_boxes.py"),
                                    "--frames", "300", "--screenshot", "drop_boxes.png"], cwd=folder, env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        status = wait_for(process, 120)
    return status, process.stdout.read(), process.stderr.read(), shot


def test_every_box_rests_on_the_plane_or_on_another_box(unattended_run):
    status, out, err, _ = unattended_run
    assert status == 0, err
    assert "Boxes: 5\n" in out
    rests = [(int(box), float(y)) for box, y in re.findall(r"Box (\d+) at -?[\d.]+ (-?[\d.]+) -?[\d.]+\n", out)]
    assert len(rests) == 5, out
    for box, y in rests:
        # On the ground the centre is 1 up; leaning on or lying on another box, at most 3.
        assert 0.95 <= y <= 3.05, f"box {box} at height {y}"
        assert f"Box {box} hit at speed" in out, f"no sparks for box {box}"
    assert sum(abs(y - 1) < 0.05 for _, y in rests) >= 3, out
    assert int(re.search(r"Contacts: (\d+)", out).group(1)) > 0


def test_the_screenshot_shows_the_crates_standing_on_the_ground(unattended_run):
    status, _, err, shot = unattended_run
    assert status == 0, err
    picture = Picture(shot)
    columns, standing = crate_columns_standing(picture)
    assert columns > 40, "the crates are hardly in view"
    assert standing * 10 >= columns * 9, f"{standing} of {columns} crate columns meet the ground"


@pytest.mark.parametrize("arguments", [["--frames", "0"], ["--frames", "many"], ["--colour", "red"]])
def test_a_wrong_command_line_is_refused_before_the_engine_starts(arguments):
    ran = subprocess.run([sys.executable, str(SOURCE / "samples" / "python" / "drop_boxes.py"), *arguments],
                         capture_output=True, text=True, timeout=60,
                         env=dict(os.environ, PYTHONPATH=str(SOURCE / "bindings" / "python"), DISPLAY=""))
    assert ran.returncode == 2 and "usage: drop_boxes.py" in ran.stderr
