"""A recording read and edited as docs/recording.md lays it out, to damage it on purpose in the tests."""
from __future__ import annotations

import dataclasses
import pathlib
import struct

HEADER = struct.Struct("<8sIIQ")  # magic, format version, library version, interface digest
KINDS = {1: "call", 2: "frame step", 3: "input", 4: "pointer", 5: "file", 6: "frame state"}
ABSENT = 0xFFFFFFFF


@dataclasses.dataclass
class Record:
    kind: int
    payload: bytearray
    offset: int  # of the payload in the file


@dataclasses.dataclass
class Call:
    library: int
    function: str
    arguments: bytes
    result: bytes
    error: str | None


def records(data: bytes) -> list[Record]:
    found, at = [], HEADER.size
    while at < len(data):
        kind, length = struct.unpack_from("<BI", data, at)
        found.append(Record(kind, bytearray(data[at + 5:at + 5 + length]), at + 5))
        at += 5 + length
    return found


def _block(payload: bytes, at: int) -> tuple[bytes | None, int]:
    (length,) = struct.unpack_from("<I", payload, at)
    if length == ABSENT:
        return None, at + 4
    return bytes(payload[at + 4:at + 4 + length]), at + 4 + length


def call(record: Record) -> tuple[Call, int]:
    """The call, and where its arguments start in the file."""
    payload = record.payload
    library = payload[0]
    name, at = _block(payload, 1)
    arguments_at = record.offset + at + 4
    arguments, at = _block(payload, at)
    result, at = _block(payload, at)
    error, at = _block(payload, at)
    return Call(library, name.decode(), arguments or b"", result or b"",
                error.decode() if error is not None else None), arguments_at


def calls(data: bytes) -> list[tuple[Call, int]]:
    return [call(record) for record in records(data) if record.kind == 1]


def read(path: pathlib.Path) -> bytes:
    return path.read_bytes()
