"""Sessions recorded with QUILLON_RECORD and made again by quillon-replay: the demos in C++ and Python replay
to the same picture and positions; an edited, damaged or foreign recording, or a changed input file, is
reported at the call, frame or byte where it differs."""
from __future__ import annotations

import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys

import pytest

import recording_file
from quillon_testing import OUTPUT, SOURCE, Picture, private_display, working_folder

REPLAY = OUTPUT / "quillon-replay"
FRAMES = "120"
HOSTS = {
    # The C++ demo works in the folder it sits in: it runs from a copy in the working folder.
    "cpp_demo": ["./quillon_demo", "--frames", FRAMES, "--no-dialog", "--screenshot", "host.png"],
    "python_demo": [sys.executable, str(SOURCE / "samples" / "python" / "drop_boxes.py"), "--frames", FRAMES,
                    "--screenshot", "host.png"],
}


def environment(**extra: str) -> dict[str, str]:
    return dict(os.environ, PYTHONPATH=str(SOURCE / "bindings" / "python"), QUILLON_NO_CONFIG_DIALOG="1", **extra)


def replay(folder: pathlib.Path, recording: str, *options: str) -> subprocess.CompletedProcess:
    return subprocess.run([str(REPLAY), recording, *options], cwd=folder, env=environment(), capture_output=True,
                          text=True, timeout=240)


@pytest.fixture(scope="module")
def display():
    with private_display() as name:
        yield name


@pytest.fixture(scope="module", params=sorted(HOSTS))
def recorded(request, display, tmp_path_factory):
    """A demo run recorded, and the folder it ran in."""
    folder = working_folder(tmp_path_factory.mktemp(request.param))
    shutil.copy(OUTPUT / "quillon_demo", folder)
    for library in ("libQuillon.so", "libOdeWrap.so", "libQuillonRecorder.so.1"):
        (folder / library).symlink_to(OUTPUT / library)
    ran = subprocess.run(HOSTS[request.param], cwd=folder, env=environment(QUILLON_RECORD=str(folder / "run.rec")),
                         capture_output=True, text=True, timeout=240)
    assert ran.returncode == 0, ran.stderr
    return folder, ran.stdout


def test_a_demo_replays_to_the_same_picture_and_positions(recorded):
    folder, printed = recorded
    replayed = replay(folder, "run.rec", "--screenshot", "replay.png", "--print")
    assert replayed.returncode == 0, replayed.stdout[-3000:] + replayed.stderr[-3000:]
    assert f"calls and {FRAMES} frames" in replayed.stdout
    host, again = Picture(folder / "host.png"), Picture(folder / "replay.png")
    assert (again.width, again.height) == (host.width, host.height)
    assert again.bytes == host.bytes, "the replay draws another picture"
    # The demo prints where each box came to rest from NodeX, NodeY and NodeZ; the replay made those calls again.
    positions: dict[str, dict[str, float]] = {}
    for node, axis, value in re.findall(r": Node([XYZ])\(node = (0x[0-9a-f]+)\) = (\S+)", replayed.stdout):
        positions.setdefault(axis, {})[node] = float(value)
    replayed_rests = {f"{p['X']:.2f} {p['Y']:.2f} {p['Z']:.2f}" for p in positions.values() if len(p) == 3}
    host_rests = re.findall(r"Box \d+ at (\S+ \S+ \S+)\n", printed)
    assert len(host_rests) == int(re.search(r"Boxes: (\d+)", printed).group(1)) > 0, printed
    assert set(host_rests) <= replayed_rests


def test_the_files_the_replay_writes_go_to_its_own_folder(recorded):
    folder, _ = recorded
    replayed = replay(folder, "run.rec", "--output", "elsewhere")
    assert replayed.returncode == 0, replayed.stdout + replayed.stderr
    # The host saved host.png; the replay saves its own copy in the output folder, and the host's stays as it was.
    assert [path.name for path in (folder / "elsewhere").iterdir()] == ["1-host.png"]
    assert Picture(folder / "elsewhere" / "1-host.png").bytes == Picture(folder / "host.png").bytes


def test_a_replay_never_records_over_the_recording_it_replays(recorded):
    folder, _ = recorded
    before = (folder / "run.rec").read_bytes()
    replayed = subprocess.run([str(REPLAY), "run.rec"], cwd=folder, env=environment(QUILLON_RECORD="run.rec"),
                              capture_output=True, text=True, timeout=240)
    assert replayed.returncode == 0, replayed.stdout + replayed.stderr
    assert f"calls and {FRAMES} frames" in replayed.stdout
    assert (folder / "run.rec").read_bytes() == before


@pytest.mark.parametrize("options, stop", [(["--until", "7"], "Replayed 7 calls and 0 frames"),
                                           (["--until", "Render3D"], "calls and 1 frames"),
                                           (["--frames", "12"], "calls and 12 frames")])
def test_a_replay_stops_where_asked(recorded, options, stop):
    folder, _ = recorded
    replayed = replay(folder, "run.rec", *options)
    assert replayed.returncode == 0, replayed.stdout + replayed.stderr
    assert stop in replayed.stdout


def edited(folder: pathlib.Path, name: str, edit) -> str:
    data = bytearray((folder / "run.rec").read_bytes())
    edit(data)
    (folder / name).write_bytes(data)
    return name


def test_an_argument_edited_in_a_recording_diverges_at_that_call(recorded):
    folder, _ = recorded
    data = (folder / "run.rec").read_bytes()
    calls = recording_file.calls(data)
    number, (first_query, arguments_at) = next((n, c) for n, c in enumerate(calls, 1) if c[0].function == "NodeY")

    def another_node(data: bytearray) -> None:
        struct.pack_into("<Q", data, arguments_at, 0x4242)

    replayed = replay(folder, edited(folder, "edited.rec", another_node))
    assert replayed.returncode == 1, replayed.stdout + replayed.stderr
    assert f"The replay diverges at call {number}: NodeY(node = 0x4242)" in replayed.stdout
    assert f"recorded {struct.unpack('<f', first_query.result)[0]:.9g}"[:14] in replayed.stdout
    assert "NodeY: handle 0x4242" in replayed.stdout


def test_a_frame_whose_state_differs_is_reported_at_its_frame(recorded):
    folder, _ = recorded
    states = [r for r in recording_file.records((folder / "run.rec").read_bytes()) if r.kind == 6]
    tenth = states[9]

    def other_state(data: bytearray) -> None:
        data[tenth.offset + 4] ^= 0xFF

    replayed = replay(folder, edited(folder, "state.rec", other_state))
    frame = struct.unpack_from("<I", tenth.payload)[0]
    assert replayed.returncode == 1, replayed.stdout + replayed.stderr
    assert f"the state after frame {frame} differs" in replayed.stdout


def _damage_cases(data: bytes) -> dict[str, tuple[bytes, str]]:
    header = recording_file.HEADER
    magic, version, library, digest = header.unpack_from(data)
    first = recording_file.records(data)[0]
    unknown_kind = bytearray(data)
    unknown_kind[first.offset - 5] = 99
    return {
        "empty": (b"", "is not a Quillon recording"),
        "foreign": (b"GIF89a" + data[6:], "is not a Quillon recording"),
        "header cut": (data[:12], "ends inside its header: it was cut short"),
        "record cut": (data[:-3], "it was cut short"),
        "newer format": (header.pack(magic, version + 1, library, digest) + data[header.size:],
                         f"recording format {version + 1}, newer than format {version}"),
        "another interface": (header.pack(magic, version, library, digest ^ 1) + data[header.size:],
                              "replay it with the version that recorded it"),
        "unknown kind": (bytes(unknown_kind), "of unknown kind 99"),
    }


@pytest.mark.parametrize("case", ["empty", "foreign", "header cut", "record cut", "newer format", "another interface",
                                  "unknown kind"])
def test_a_damaged_or_foreign_recording_is_refused_before_anything_runs(recorded, case):
    folder, _ = recorded
    data, message = _damage_cases((folder / "run.rec").read_bytes())[case]
    (folder / "damaged.rec").write_bytes(data)
    replayed = replay(folder, "damaged.rec")
    assert replayed.returncode == 2, replayed.stdout + replayed.stderr
    assert replayed.stdout.startswith("quillon-replay: the recording \"damaged.rec\" "), replayed.stdout
    assert message in replayed.stdout


def frames_with_the_key_down(printed: str) -> list[int]:
    """The frames (counted from 0 by Render3D) whose last KeyDown answered 1, in a replay's --print."""
    frame, answer, down = 0, None, []
    for function, result in re.findall(r"^call \d+: (\w+)\(.*\) = (.*)$", printed, re.MULTILINE):
        if function == "KeyDown":
            answer = result
        elif function == "Render3D":
            if answer == "1":
                down.append(frame)
            frame, answer = frame + 1, None
    return down


def test_the_keys_a_person_pressed_replay_without_anyone_at_the_keys(display, tmp_path):
    folder = working_folder(tmp_path)
    host = [sys.executable, str(pathlib.Path(__file__).with_name("keys_host.py")), "60"]
    ran = subprocess.run(host, cwd=folder, env=environment(QUILLON_RECORD="keys.rec"), capture_output=True, text=True,
                         timeout=240)
    assert ran.returncode == 0, ran.stderr
    # keys_host.py waits for the engine to see each change, so the key is down in exactly these frames.
    held = list(range(10, 30))
    assert f"space down in frames {held}\n" in ran.stdout, ran.stdout
    replayed = replay(folder, "keys.rec", "--print")
    assert replayed.returncode == 0, replayed.stdout[-3000:] + replayed.stderr[-3000:]
    assert "calls and 60 frames" in replayed.stdout
    assert frames_with_the_key_down(replayed.stdout) == held


def test_a_video_file_the_recording_read_must_be_there_as_it_was(tmp_path):
    shutil.copy(OUTPUT / "media" / "videos" / "sample.avi", tmp_path / "clip.avi")
    host = [sys.executable, str(pathlib.Path(__file__).with_name("video_host.py")), "clip.avi"]
    subprocess.run(host, cwd=tmp_path, env=environment(QUILLON_RECORD="video.rec"), check=True, timeout=120)
    assert replay(tmp_path, "video.rec").returncode == 0

    with open(tmp_path / "clip.avi", "ab") as clip:
        clip.write(b"\0")
    changed = replay(tmp_path, "video.rec")
    assert changed.returncode == 2
    assert 'the file "clip.avi" differs from the one recorded' in changed.stdout

    (tmp_path / "clip.avi").unlink()
    missing = replay(tmp_path, "video.rec")
    assert missing.returncode == 2
    assert 'the recording needs the file "clip.avi", which cannot be read here: No such file or directory' in missing.stdout
