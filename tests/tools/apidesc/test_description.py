"""The description the build wrote agrees with the libraries the build made: the same decorated names in
each library's own table, and every plain name a symbol of that library."""
import ctypes
import json
import os
import pathlib

import pytest

OUTPUT = pathlib.Path(os.environ.get("QUILLON_OUTPUT_DIR", "build/bin"))


class DecoratedExport(ctypes.Structure):
    _fields_ = [("name", ctypes.c_char_p), ("address", ctypes.c_void_p)]


class DecoratedExportTable(ctypes.Structure):
    _fields_ = [("entries", ctypes.POINTER(DecoratedExport)), ("count", ctypes.c_size_t)]


def published_names(library: ctypes.CDLL) -> dict[str, int]:
    table_of = library.DecoratedExports
    table_of.restype = ctypes.POINTER(DecoratedExportTable)
    table = table_of().contents
    return {table.entries[i].name.decode(): table.entries[i].address for i in range(table.count)}


@pytest.fixture(scope="module")
def description():
    return json.loads((OUTPUT / "quillon-api.json").read_text(encoding="utf-8"))


@pytest.mark.parametrize("file", ["libQuillon.so", "libQuillon2.so", "libOdeWrap.so"])
def test_each_library_publishes_exactly_the_described_decorated_names(description, file):
    (library,) = [lib for lib in description["libraries"] if lib["file"] == file]
    loaded = ctypes.CDLL(str(OUTPUT / file))
    published = published_names(loaded)
    described = {export["decoratedName"]: export["name"] for export in library["exports"]}
    assert sorted(described) == sorted(published)
    for decorated, name in described.items():
        plain = ctypes.cast(getattr(loaded, name), ctypes.c_void_p).value
        assert plain == published[decorated], f"{decorated} is not the address of {name}"


def test_types_are_those_a_binding_can_map(description):
    handles = {t["name"] for t in description["handleTypes"]}
    records = {r["name"] for r in description["records"]}
    scalars = {"void", "int32_t", "float"}
    pointers = {"const char*", "const float*", "float*", "const int32_t*", "const void*", "const uint8_t*"}
    known = scalars | pointers | handles | {f"{r}*" for r in records} | {f"const {r}*" for r in records}
    for library in description["libraries"]:
        for export in library["exports"]:
            types = [export["result"]["type"]] + [p["type"] for p in export["parameters"]]
            assert set(types) <= known, export["name"]
            assert export["result"].get("libraryOwned", False) == export["result"]["type"].endswith("*")
