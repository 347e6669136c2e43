"""How each C type of the interface travels through ctypes: the ctypes type, how a Python argument is
turned into it and how a result is turned back."""
from __future__ import annotations

import ctypes
from collections.abc import Callable, Sequence
from typing import Any

from quillon.description import DESCRIPTION

_FIELD_TYPES = {"float": ctypes.c_float, "int32_t": ctypes.c_int32}
# Text crosses the interface as 8-bit characters, one byte each: Latin-1 is that mapping.
TEXT_ENCODING = "latin-1"


def _record_class(name: str) -> type[ctypes.Structure]:
    record = DESCRIPTION.record(name)
    fields = [(field["name"], _FIELD_TYPES[field["type"]]) for field in record["fields"]]

    def __repr__(self) -> str:  # noqa: N807
        return f"{name}(" + ", ".join(f"{field}={getattr(self, field)!r}" for field, _ in fields) + ")"

    def __iter__(self):  # noqa: N807
        return iter(tuple(getattr(self, field) for field, _ in fields))

    return type(name, (ctypes.Structure,), {"_fields_": fields, "__doc__": record["doc"], "__repr__": __repr__,
                                            "__iter__": __iter__})


QuaternionRecord = _record_class("QuaternionRecord")
_RECORDS = {"QuaternionRecord": QuaternionRecord}
_HANDLES = {handle["name"] for handle in DESCRIPTION.data["handleTypes"]}
_SCALARS = {"void": None, "int32_t": ctypes.c_int32, "float": ctypes.c_float}
# Handles are opaque ids below 2^53, unsigned and pointer-wide: they come back as plain ints (0 for none),
# to be passed back and compared, never read through.
_HANDLE_CTYPE = ctypes.c_size_t


def _text_argument(value: Any) -> Any:
    if isinstance(value, str):
        return value.encode(TEXT_ENCODING)
    return value


def _array_argument(element: type) -> Callable[[Any], Any]:
    def convert(value: Any) -> Any:
        # The libraries copy what a pointer argument points at before they return, so a temporary will do.
        if isinstance(value, Sequence) and not isinstance(value, (str, bytes)):
            return (element * len(value))(*value)
        return value
    return convert


def _record_argument(record: type) -> Callable[[Any], Any]:
    def convert(value: Any) -> Any:
        if isinstance(value, Sequence):
            return record(*value)
        return value
    return convert


def _identity(value: Any) -> Any:
    return value


def _text_result(value: bytes | None) -> str | None:
    return None if value is None else value.decode(TEXT_ENCODING)


def _record_result(pointer: Any) -> Any:
    return pointer.contents.__class__.from_buffer_copy(pointer.contents) if pointer else None


def _vector_result(elements: int) -> Callable[[Any], tuple[float, ...] | None]:
    def convert(pointer: Any) -> tuple[float, ...] | None:
        return tuple(pointer[i] for i in range(elements)) if pointer else None
    return convert


def _bytes_result(pointer: Any) -> Any:
    return pointer if pointer else None


def argument(c_type: str) -> tuple[Any, Callable[[Any], Any]]:
    """The ctypes argument type of a parameter and the conversion of the Python value given for it."""
    if c_type in _SCALARS:
        return _SCALARS[c_type], _identity
    if c_type in _HANDLES:
        return _HANDLE_CTYPE, _identity
    if c_type == "const char*":
        return ctypes.c_char_p, _text_argument
    if c_type == "const float*":
        return ctypes.POINTER(ctypes.c_float), _array_argument(ctypes.c_float)
    if c_type == "const int32_t*":
        return ctypes.POINTER(ctypes.c_int32), _array_argument(ctypes.c_int32)
    if c_type == "const void*":
        return ctypes.c_void_p, _identity
    record = c_type.removeprefix("const ").removesuffix("*")
    if c_type.endswith("*") and record in _RECORDS:
        return ctypes.POINTER(_RECORDS[record]), _record_argument(_RECORDS[record])
    raise TypeError(f"no ctypes mapping for the parameter type {c_type!r}")


def result(description: dict) -> tuple[Any, Callable[[Any], Any]]:
    """The ctypes result type of a function and the conversion of what it answers."""
    c_type = description["type"]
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
