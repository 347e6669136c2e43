"""A recording is outside input: every call is checked before anything runs, and an edited or damaged file
is refused (status 2) naming the record, where it is and its call, never replayed past an array's end."""
import os
import pathlib
import random
import struct
import subprocess
import sys

import pytest

import recording_file
from test_replay import environment, replay

BUILD = "odeGeomTriMeshDataBuildSimple"


@pytest.fixture(scope="module")
def trimesh_recording(tmp_path_factory) -> bytes:
    folder = tmp_path_factory.mktemp("trimesh")
    host = [sys.executable, str(pathlib.Path(__file__).with_name("trimesh_host.py"))]
    subprocess.run(host, cwd=folder, env=environment(QUILLON_RECORD="trimesh.rec"), check=True, timeout=120)
    return (folder / "trimesh.rec").read_bytes()


def build_call(data: bytes) -> tuple[int, int, int, int]:
    """The trimesh build's record number, its offset, its call number and where its arguments start."""
    calls = 0
    for number, record in enumerate(recording_file.records(data), start=1):
        if record.kind != 1:
            continue
        calls += 1
        call, arguments_at = recording_file.call(record)
        if call.function == BUILD:
            return number, record.offset - 5, calls, arguments_at
    raise AssertionError(f"the recording has no {BUILD}")


# The build's arguments: data (8 bytes), vertices (a block of 4 vertices of 16 bytes), vertexCount,
# indices (a block of 6 indices of 4 bytes), indexCount.
VERTEX_COUNT_AT = 8 + 4 + 64
INDEX_COUNT_AT = VERTEX_COUNT_AT + 4 + 4 + 24
EDITS = {
    "vertex count 16,777,216": (VERTEX_COUNT_AT, 16_777_216, 'the array "vertices" holds 64 bytes, where its count, '
                                                             "stride and size make 268435456"),
    "vertex count 5": (VERTEX_COUNT_AT, 5, 'the array "vertices" holds 64 bytes, where its count, stride and size make 80'),
    "vertex count 3": (VERTEX_COUNT_AT, 3, 'the array "vertices" holds 64 bytes, where its count, stride and size make 48'),
    "index count 9": (INDEX_COUNT_AT, 9, 'the array "indices" holds 24 bytes, where its count, stride and size make 36'),
}


@pytest.mark.parametrize("edit", EDITS)
def test_an_array_count_edited_past_its_block_is_refused_before_anything_runs(trimesh_recording, tmp_path, edit):
    at, value, problem = EDITS[edit]
    number, offset, call_number, arguments_at = build_call(trimesh_recording)
    edited = bytearray(trimesh_recording)
    struct.pack_into("<i", edited, arguments_at + at, value)
    (tmp_path / "edited.rec").write_bytes(edited)
    replayed = replay(tmp_path, "edited.rec")
    assert replayed.returncode == 2, replayed.stdout + replayed.stderr
    assert replayed.stdout == (f'quillon-replay: the recording "edited.rec" has record {number} (at byte {offset}), '
                               f"call {call_number} ({BUILD}), that cannot be replayed: {problem}\n")


# The name as the file holds it, and as the refusal prints it: a recording's texts are printed escaped, so that
# no byte of the file reaches the terminal as a control.
RENAMED = {
    "a letter changed": (b"odeGeomTriMeshDataBuildSimplf", "odeGeomTriMeshDataBuildSimplf"),
    "an escape to clear the screen": (b'odeGeomTriMe\x1b[2J"\\\xe9BuildSimpl', 'odeGeomTriMe\\x1b[2J\\"\\\\\\xe9BuildSimpl'),
}


@pytest.mark.parametrize("rename", RENAMED)
def test_a_function_the_library_lacks_is_refused_before_anything_runs(trimesh_recording, tmp_path, rename):
    stored, printed = RENAMED[rename]
    assert len(stored) == len(BUILD)
    number, offset, call_number, _ = build_call(trimesh_recording)
    (tmp_path / "edited.rec").write_bytes(trimesh_recording.replace(BUILD.encode(), stored))
    replayed = replay(tmp_path, "edited.rec")
    assert replayed.returncode == 2, replayed.stdout + replayed.stderr
    assert replayed.stdout == (f'quillon-replay: the recording "edited.rec" has record {number} (at byte {offset}), '
                               f"call {call_number} ({printed}), that cannot be replayed: the "
                               f'recording calls "{printed}", which libOdeWrap does not have\n')


def test_the_recording_replays_as_recorded_before_it_is_damaged(trimesh_recording, tmp_path):
    (tmp_path / "trimesh.rec").write_bytes(trimesh_recording)
    replayed = replay(tmp_path, "trimesh.rec")
    assert replayed.returncode == 0, replayed.stdout + replayed.stderr


def test_random_single_byte_flips_never_crash_the_replayer(trimesh_recording, tmp_path):
    """Each flip replays (0), diverges (1) or is refused (2): never a signal, never another status."""
    draw = random.Random(35)
    outcomes: dict[int, list[str]] = {}
    for flip in range(300):
        at = draw.randrange(recording_file.HEADER.size, len(trimesh_recording))
        damaged = bytearray(trimesh_recording)
        damaged[at] ^= draw.randrange(1, 256)
        (tmp_path / "flipped.rec").write_bytes(damaged)
        replayed = replay(tmp_path, "flipped.rec")
        outcomes.setdefault(replayed.returncode, []).append(f"flip {flip}: byte {at} to {damaged[at]:#04x}")
    unexpected = {status: flips for status, flips in outcomes.items() if status not in (0, 1, 2)}
    assert not unexpected, unexpected


# Where the recording is cut: in the first record's head, in the trimesh build's payload, in the last record.
CUTS = {
    "inside the first record's head": lambda data, build_at: recording_file.HEADER.size + 2,
    "inside the trimesh build": lambda data, build_at: build_at + 20,
    "inside the last record": lambda data, build_at: len(data) - 3,
}


@pytest.mark.parametrize("where", CUTS)
def test_a_recording_cut_inside_a_record_replays_up_to_the_cut_and_then_reports_it(trimesh_recording, tmp_path, where):
    _, build_at, _, _ = build_call(trimesh_recording)
    size = CUTS[where](trimesh_recording, build_at)
    records = recording_file.records(trimesh_recording)
    # The record the cut falls in: the first that does not end before it.
    number, record = next((n, r) for n, r in enumerate(records, start=1) if r.offset + len(r.payload) > size)
    calls_before = sum(1 for r in records[:number - 1] if r.kind == 1)
    (tmp_path / "cut.rec").write_bytes(trimesh_recording[:size])
    replayed = replay(tmp_path, "cut.rec", "--print")
    assert replayed.returncode == 2, replayed.stdout + replayed.stderr
    *printed, said = replayed.stdout.splitlines()
    assert [line.split(":")[0] for line in printed] == [f"call {n}" for n in range(1, calls_before + 1)]
    assert said.startswith(f'quillon-replay: the recording "cut.rec" ends inside record {number} '
                           f"(at byte {record.offset - 5})"), said
    assert said.endswith(f"it was cut short; the {calls_before} calls and 0 frames before it replayed as recorded"), said


def test_a_recording_cut_between_records_replays_whole(trimesh_recording, tmp_path):
    _, build_at, call_number, _ = build_call(trimesh_recording)
    (tmp_path / "cut.rec").write_bytes(trimesh_recording[:build_at])
    replayed = replay(tmp_path, "cut.rec")
    assert replayed.returncode == 0, replayed.stdout + replayed.stderr
    assert replayed.stdout.startswith(f"Replayed {call_number - 1} calls and 0 frames")


def with_file_record(data: bytes, path: str, size: int) -> bytes:
    """The recording with a file record before its first record, as a call that read `path` leaves."""
    encoded = path.encode()
    payload = struct.pack("<I", len(encoded)) + encoded + struct.pack("<QQ", size, 0)
    return data[:recording_file.HEADER.size] + struct.pack("<BI", 5, len(payload)) + payload + \
        data[recording_file.HEADER.size:]


def test_a_file_record_is_read_only_as_a_regular_file_of_bounded_size(trimesh_recording, tmp_path):
    """A FIFO would hang the replay and a device would never end; a claimed size over the limit is not read."""
    os.mkfifo(tmp_path / "pipe")
    cases = {
        "pipe": (12, 'the recording needs the file "pipe", which cannot be read here: it is not a regular file'),
        "/dev/zero": (12, 'the recording needs the file "/dev/zero", which cannot be read here: it is not a regular file'),
        "huge.avi": (5 << 30, 'the recording claims the file "huge.avi" held 5368709120 bytes, more than a replay reads '
                              "(4294967296)"),
    }
    for path, (size, message) in cases.items():
        (tmp_path / "named.rec").write_bytes(with_file_record(trimesh_recording, path, size))
        replayed = replay(tmp_path, "named.rec")
        assert replayed.returncode == 2, replayed.stdout + replayed.stderr
        assert replayed.stdout == f"quillon-replay: {message}\n"
