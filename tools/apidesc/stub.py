"""Writes the Python package's type stub (quillon/_api.pyi) from quillon-api.json: a class per library with
every export as a method, its parameter names and the Python types the package takes and gives for their C
types, the handle types as NewTypes and the records as ctypes structures. committed.py writes and checks it.

The types follow what quillon/types.py does with each C type: change both together.
"""
from __future__ import annotations

import json
import pathlib
import textwrap

# The class that types each library's attribute of the package (quillon/__init__.py).
LIBRARY_CLASSES = {"Quillon": "EngineLibrary", "Quillon2": "VideoLibrary", "OdeWrap": "OdeLibrary"}

_HEADER = '''\
"""The static types of quillon.engine, quillon.video and quillon.ode, of the handle types and of the
records. Generated from quillon-api.json by tools/apidesc/stub.py; do not edit it by hand (`cmake --build
build --target quillon_api_files` writes it again).

Nothing imports this module at run time: the libraries are bound as they are first called, and the
package names these classes for type checkers alone.
"""
import ctypes
from collections.abc import Iterator, Sequence
from typing import Any, NewType, TypeAlias

from quillon.library import LibraryFile

# What a pointer parameter takes. The package copies a sequence into an array for the call (the
# libraries copy what they are given before they return); ctypes arrays and pointers go as they are; None
# is the address 0, which a function refuses as it says, as a failed call's None result passed on is. A
# sequence, ctypes array or bytes shorter than the parameter's extent in the description is refused with
# ValueError, which no static type can tell.
FloatArray: TypeAlias = Sequence[float] | ctypes.Array[ctypes.c_float] | ctypes._Pointer[ctypes.c_float] | None
Int32Array: TypeAlias = Sequence[int] | ctypes.Array[ctypes.c_int32] | ctypes._Pointer[ctypes.c_int32] | None
Address: TypeAlias = bytes | int | ctypes.Array[Any] | ctypes._Pointer[Any] | ctypes._CArgObject | None
# Text goes as 8-bit characters: str is sent as Latin-1, bytes as they are.
Text: TypeAlias = str | bytes
'''

_WIDTH = 116
_SCALARS = {"void": "None", "int32_t": "int", "float": "float"}
_FIELD_TYPES = {"float": "float", "int32_t": "int"}
_PARAMETERS = {"const char*": "Text", "const float*": "FloatArray", "const int32_t*": "Int32Array",
               "const void*": "Address"}
# A pointer result of 0 (any failure gives its function's neutral result) comes back as None.
_POINTER_RESULTS = {"const char*": "str", "const uint8_t*": "ctypes._Pointer[ctypes.c_uint8]"}


class StubError(ValueError):
    """A C type of the description that the package has no Python type for."""


def _comment(text: str, indent: str = "") -> list[str]:
    return textwrap.wrap(text, _WIDTH - len(indent), initial_indent=indent + "# ",
                         subsequent_indent=indent + "# ")


def _docstring(text: str, indent: str) -> list[str]:
    text = text.replace("\\", "\\\\").replace('"""', '\\"\\"\\"')
    if text.endswith('"'):
        text = text[:-1] + '\\"'
    lines = textwrap.wrap(text, _WIDTH - len(indent) - 3, initial_indent=indent + '"""',
                          subsequent_indent=indent, break_long_words=False, break_on_hyphens=False)
    lines[-1] += '"""'
    return lines


class Types:
    """The Python type of each C type, for the description's handle types and records."""

    def __init__(self, description: dict):
        self.handles = {handle["name"] for handle in description["handleTypes"]}
        self.records = {record["name"]: record for record in description["records"]}

    def parameter(self, c_type: str) -> str:
        if c_type in _SCALARS and c_type != "void":
            return _SCALARS[c_type]
        if c_type in self.handles:
            return c_type
        if c_type in _PARAMETERS:
            return _PARAMETERS[c_type]
        record = c_type.removeprefix("const ").removesuffix("*")
        if c_type.endswith("*") and record in self.records:
            return f"{record} | Sequence[{_element(self.records[record])}] | None"
        raise StubError(f"the package has no Python type for the parameter type {c_type!r}")

    def result(self, result: dict) -> str:
        c_type = result["type"]
        if c_type in _SCALARS:
            return _SCALARS[c_type]
        if c_type in self.handles:
            return c_type
        if c_type in _POINTER_RESULTS:
            return f"{_POINTER_RESULTS[c_type]} | None"
        if c_type == "float*":
            return f"tuple[{', '.join(['float'] * result['elements'])}] | None"
        record = c_type.removesuffix("*")
        if c_type.endswith("*") and record in self.records:
            return f"{record} | None"
        raise StubError(f"the package has no Python type for the result type {c_type!r}")


def _fields(record: dict) -> list[tuple[str, str]]:
    return [(field["name"], _FIELD_TYPES[field["type"]]) for field in record["fields"]]


def _element(record: dict) -> str:
    """The type of every field of the record: an int fits where a float is wanted."""
    return "float" if "float" in {python for _, python in _fields(record)} else "int"


def _definition(start: str, parameters: list[str], end: str) -> list[str]:
    """`start(parameters)end` on one line, else its parameters wrapped under the opening parenthesis."""
    line = f"{start}({', '.join(parameters)}){end}"
    if len(line) <= _WIDTH:
        return [line]
    indent = " " * (len(start) + 1)
    pieces = [*parameters[:-1], f"{parameters[-1]}){end}"]
    lines = [f"{start}({pieces[0]}"]
    for piece in pieces[1:]:
        if len(lines[-1]) + len(f", {piece},") <= _WIDTH:
            lines[-1] += f", {piece}"
        else:
            lines[-1] += ","
            lines.append(indent + piece)
    return lines


def _record(record: dict) -> list[str]:
    fields = _fields(record)
    return ["", "", f"class {record['name']}(ctypes.Structure):", *_docstring(record["doc"], "    "),
            *(f"    {name}: {python}" for name, python in fields), "",
            *_definition("    def __init__", ["self", *(f"{name}: {python} = ..." for name, python in fields)],
                         " -> None: ..."),
            f"    def __iter__(self) -> Iterator[{_element(record)}]: ..."]


def _method(export: dict, types: Types) -> list[str]:
    parameters = ["self", *(f"{p['name']}: {types.parameter(p['type'])}" for p in export["parameters"])]
    return ["", *_definition(f"    def {export['name']}", parameters, f" -> {types.result(export['result'])}:"),
            *_docstring(export["doc"], "        ")]


def _library(library: dict, types: Types) -> list[str]:
    if library["name"] not in LIBRARY_CLASSES:
        raise StubError(f"the library {library['name']} has no class name in stub.py's LIBRARY_CLASSES")
    out = ["", "", f"class {LIBRARY_CLASSES[library['name']]}(LibraryFile):",
           *_docstring(f"The exports of {library['file']}, declared in {library['header']}.", "    ")]
    section = None
    for export in library["exports"]:
        if export["section"] != section:
            section = export["section"]
            out += ["", *_comment(f"--- {section}", "    ")]
        out += _method(export, types)
    return out


def render(description: dict) -> str:
    types = Types(description)
    out = [_HEADER.rstrip("\n")]
    for handle in description["handleTypes"]:
        out += ["", *_comment(handle["doc"]), f'{handle["name"]} = NewType("{handle["name"]}", int)']
    for record in description["records"]:
        out += _record(record)
    for library in description["libraries"]:
        out += _library(library, types)
    return "\n".join(out) + "\n"


def render_file(description: pathlib.Path) -> str:
    return render(json.loads(description.read_text(encoding="utf-8")))

