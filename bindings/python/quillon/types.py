"""How each C type of the interface travels through ctypes: the ctypes type, how a Python argument is
turned into it and how a result is turned back."""
from __future__ import annotations

import ctypes
from collections.abc import Callable, Iterator, Sequence
from typing import TYPE_CHECKING, Any, NewType

from quillon.description import DESCRIPTION, ResultDescription
from quillon.errors import QuillonError

_FIELD_TYPES: dict[str, type[ctypes.c_float] | type[ctypes.c_int32]] = {"float": ctypes.c_float,
                                                                        "int32_t": ctypes.c_int32}
# Text crosses the interface as 8-bit characters, one byte each: Latin-1 is that mapping.
TEXT_ENCODING = "latin-1"

# What the package makes of a Python value before ctypes sees it; it refuses, naming the parameter, a value
# that ctypes would take but the library would misread.
ArgumentConversion = Callable[[object], object]
# What the package makes of a function's answer, which ctypes gives as the result type says: an int, a
# float, bytes or a pointer object.
ResultConversion = Callable[[Any], object]


def _record_class(name: str) -> type[ctypes.Structure]:
    record = DESCRIPTION.record(name)
    fields = [(field["name"], _FIELD_TYPES[field["type"]]) for field in record["fields"]]

    class Record(ctypes.Structure):
        _fields_ = fields
        __doc__ = record["doc"]

        def __repr__(self) -> str:
            return f"{name}(" + ", ".join(f"{field}={getattr(self, field)!r}" for field, _ in fields) + ")"

        def __iter__(self) -> Iterator[float]:
            return iter(tuple(getattr(self, field) for field, _ in fields))

    Record.__name__ = Record.__qualname__ = name
    return Record


# Their static types are the stub's, which is generated from the same description ("as" names them as the
# package's own).
if TYPE_CHECKING:
    from quillon._api import EngineHandle as EngineHandle
    from quillon._api import OdeHandle as OdeHandle
    from quillon._api import QuaternionRecord as QuaternionRecord
else:
    QuaternionRecord = _record_class("QuaternionRecord")
    EngineHandle = NewType("EngineHandle", int)
    OdeHandle = NewType("OdeHandle", int)

_RECORDS: dict[str, type[ctypes.Structure]] = {"QuaternionRecord": QuaternionRecord}
_HANDLES = {handle["name"] for handle in DESCRIPTION.data["handleTypes"]}
_SCALARS: dict[str, type[ctypes.c_int32] | type[ctypes.c_float]] = {"int32_t": ctypes.c_int32,
                                                                    "float": ctypes.c_float}
# Handles are opaque ids below 2^53, unsigned and pointer-wide: they come back as plain ints (0 for none),
# to be passed back and compared, never read through.
_HANDLE_CTYPE = ctypes.c_size_t
_HANDLE_BITS = 8 * ctypes.sizeof(_HANDLE_CTYPE)


def _handle_argument(where: str) -> ArgumentConversion:
    def convert(value: object) -> object:
        # ctypes keeps the low bits of a number too large for its type: 2**70 would arrive as the handle 0.
        if isinstance(value, int) and not 0 <= value < 2 ** _HANDLE_BITS:
            raise ValueError(f"{where} is {value}, which does not fit in a handle's {_HANDLE_BITS} bits (0 to "
                             f"{2 ** _HANDLE_BITS - 1}): it is no handle a library gave out")
        return value
    return convert


def _text_argument(where: str) -> ArgumentConversion:
    def convert(value: object) -> object:
        if isinstance(value, str):
            try:
                return value.encode(TEXT_ENCODING)
            except UnicodeEncodeError as error:
                character = value[error.start]
                raise QuillonError(f"{where} holds {character!r} (U+{ord(character):04X}), which 8-bit text cannot "
                                   "carry: the libraries read Latin-1, characters up to U+00FF") from None
        return value
    return convert


def _array_argument(element: type[ctypes.c_float] | type[ctypes.c_int32]) -> ArgumentConversion:
    def convert(value: object) -> object:
        # The libraries copy what a pointer argument points at before they return, so a temporary will do.
        if isinstance(value, Sequence) and not isinstance(value, (str, bytes)):
            return (element * len(value))(*value)
        return value
    return convert


def _record_argument(record: type[ctypes.Structure], where: str) -> ArgumentConversion:
    fields = [field[0] for field in record._fields_]

    def convert(value: object) -> object:
        # A text is no record of numbers: ctypes refuses it as the wrong type.
        if isinstance(value, Sequence) and not isinstance(value, (str, bytes)):
            # ctypes fills fields left out with 0, so a short sequence would be a different record.
            if len(value) != len(fields):
                raise ValueError(f"{where} holds {len(value)} numbers, but a {record.__name__} is {len(fields)} "
                                 f"({', '.join(fields)})")
            return record(*value)
        return value
    return convert


def _identity(value: object) -> object:
    return value


def _text_result(value: bytes | None) -> str | None:
    return None if value is None else value.decode(TEXT_ENCODING)


def _record_result(pointer: ctypes._Pointer[ctypes.Structure]) -> ctypes.Structure | None:
    return pointer.contents.__class__.from_buffer_copy(pointer.contents) if pointer else None


def _vector_result(elements: int) -> Callable[[ctypes._Pointer[ctypes.c_float]], tuple[float, ...] | None]:
    def convert(pointer: ctypes._Pointer[ctypes.c_float]) -> tuple[float, ...] | None:
        return tuple(pointer[i] for i in range(elements)) if pointer else None
    return convert


def _bytes_result(pointer: ctypes._Pointer[ctypes.c_uint8]) -> ctypes._Pointer[ctypes.c_uint8] | None:
    return pointer if pointer else None


def argument(c_type: str, where: str) -> tuple[type[ctypes._CData], ArgumentConversion]:
    """The ctypes argument type of a parameter and the conversion of the Python value given for it; `where`
    names the parameter in what the conversion refuses ("Function(a, b): b")."""
    if c_type in _SCALARS:
        return _SCALARS[c_type], _identity
    if c_type in _HANDLES:
        return _HANDLE_CTYPE, _handle_argument(where)
    if c_type == "const char*":
        return ctypes.c_char_p, _text_argument(where)
    if c_type == "const float*":
        return ctypes.POINTER(ctypes.c_float), _array_argument(ctypes.c_float)
    if c_type == "const int32_t*":
        return ctypes.POINTER(ctypes.c_int32), _array_argument(ctypes.c_int32)
    if c_type == "const void*":
        return ctypes.c_void_p, _identity
    record = c_type.removeprefix("const ").removesuffix("*")
    if c_type.endswith("*") and record in _RECORDS:
        return ctypes.POINTER(_RECORDS[record]), _record_argument(_RECORDS[record], where)
    raise TypeError(f"no ctypes mapping for the parameter type {c_type!r}")


def result(description: ResultDescription) -> tuple[type[ctypes._CData] | None, ResultConversion]:
    """The ctypes result type of a function and the conversion of what it answers."""
    c_type = description["type"]
    if c_type == "void":
        return None, _identity
    if c_type in _SCALARS:
        return _SCALARS[c_type], _identity
    if c_type in _HANDLES:
        return _HANDLE_CTYPE, _identity
    if c_type == "const char*":
        return ctypes.c_char_p, _text_result
    if c_type == "float*":
        return ctypes.POINTER(ctypes.c_float), _vector_result(description["elements"])
    if c_type == "const uint8_t*":
        return ctypes.POINTER(ctypes.c_uint8), _bytes_result
    record = c_type.removesuffix("*")
    if c_type.endswith("*") and record in _RECORDS:
        return ctypes.POINTER(_RECORDS[record]), _record_result
    raise TypeError(f"no ctypes mapping for the result type {c_type!r}")
