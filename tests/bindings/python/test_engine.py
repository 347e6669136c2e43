"""The quillon package driving the real engine under a private X server: the C and Python first program
of the API reference, and quaternion records both ways. Each run is a process of its own, as the engine
starts once per process."""
import os
import pathlib
import subprocess
import sys
import textwrap

import pytest

from quillon_testing import (SOURCE, Picture, dialog_accepted, is_crate, is_ground, private_display, wait_for,
                             working_folder)


@pytest.fixture
def folder(tmp_path):
    with private_display():
        yield working_folder(tmp_path / "run")


def run_python(folder: pathlib.Path, script: pathlib.Path, *arguments: str) -> subprocess.CompletedProcess:
    env = dict(os.environ, PYTHONPATH=str(SOURCE / "bindings" / "python"))
    with dialog_accepted():
        process = subprocess.Popen([sys.executable, str(script), *arguments], cwd=folder, env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        status = wait_for(process, 90)
    return subprocess.CompletedProcess(process.args, status, process.stdout.read(), process.stderr.read())


def test_the_python_first_program_renders_the_crate_on_the_ground(folder):
    shot = folder / "first.png"
    ran = run_python(folder, SOURCE / "docs" / "examples" / "first_program.py", str(shot))
    assert ran.returncode == 0, ran.stderr
    picture = Picture(shot)
    area = picture.width * picture.height
    assert picture.count(is_crate) > area // 50, "the crate is hardly in view"
    assert picture.count(is_ground) > area // 5, "the ground is hardly in view"


QUATERNIONS = textwrap.dedent("""\
    import math, quillon
    q = quillon.engine
    assert q.InitOgre() == 1
    q.CreateSceneMan()
    camera = q.InitCamera()
    node = q.CreateSceneNode("Turned")
    half = math.radians(60) / 2
    q.NodeSetQuat(node, quillon.QuaternionRecord(math.cos(half), 0, math.sin(half), 0))
    turned = q.NodeQuatWorld(node)
    q.CameraSetQuat(camera, (turned.w, turned.x, turned.y, turned.z))
    print(*turned, *q.CameraQuat(camera))
""")


def test_quaternion_records_cross_the_interface_both_ways(folder):
    script = folder / "quaternions.py"
    script.write_text(QUATERNIONS)
    ran = run_python(folder, script)
    assert ran.returncode == 0, ran.stderr
    values = [float(word) for word in ran.stdout.split()]
    turned = pytest.approx([0.8660254, 0, 0.5, 0], abs=1e-5)
    assert values[:4] == turned and values[4:] == turned
