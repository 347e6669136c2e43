"""The description the build wrote agrees with the libraries the build made: the same decorated names in
each library's own table, every plain name a symbol of that library and no other symbol published, under the
described symbol version and SONAME."""
import ctypes
import json
import os
import pathlib
import re
import subprocess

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


@pytest.mark.parametrize("file", ["libQuillon.so.1", "libQuillon2.so.1", "libOdeWrap.so.1"])
def test_each_library_publishes_exactly_the_described_decorated_names(description, file):
    (library,) = [lib for lib in description["libraries"] if lib["file"] == file]
    loaded = ctypes.CDLL(str(OUTPUT / file))
    published = published_names(loaded)
    described = {export["decoratedName"]: export["name"] for export in library["exports"]}
    assert sorted(described) == sorted(published)
    for decorated, name in described.items():
        plain = ctypes.cast(getattr(loaded, name), ctypes.c_void_p).value
        assert plain == published[decorated], f"{decorated} is not the address of {name}"


def dynamic_section(file: pathlib.Path) -> str:
    return subprocess.run(["readelf", "--dynamic", "--wide", str(file)], capture_output=True, text=True,
                          check=True).stdout


def published_symbols(file: pathlib.Path) -> dict[str, str]:
    """Each symbol the library defines for others, with its version ("" for none)."""
    table = subprocess.run(["readelf", "--dyn-syms", "--wide", str(file)], capture_output=True, text=True,
                           check=True).stdout
    symbols = {}
    for line in table.splitlines():
        fields = line.split()
        # Num: Value Size Type Bind Vis Ndx Name; a version's own entry stands at ABS.
        if len(fields) < 8 or not fields[0].rstrip(":").isdigit() or fields[6] in ("UND", "ABS") or fields[4] == "LOCAL":
            continue
        name, _, version = fields[7].partition("@")
        symbols[name] = version.lstrip("@")
    return symbols


@pytest.mark.parametrize("name", ["Quillon", "Quillon2", "OdeWrap"])
def test_each_library_publishes_its_exports_alone_under_its_version_and_soname(description, name):
    (library,) = [lib for lib in description["libraries"] if lib["name"] == name]
    major = description["version"].split(".")[0]
    assert library["file"] == f"lib{name}.so.{major}"
    file = OUTPUT / library["file"]
    assert file.resolve().name == f"lib{name}.so.{description['version']}"
    assert (OUTPUT / f"lib{name}.so").resolve() == file.resolve(), "the development link leads elsewhere"
    assert re.search(rf"\(SONAME\)\s+Library soname: \[lib{name}\.so\.{major}\]", dynamic_section(file))
    published = published_symbols(file)
    expected = {export["name"] for export in library["exports"]} | {"DecoratedExports"}
    assert sorted(set(published) - expected) == [], "symbols outside the interface are published"
    assert sorted(expected - set(published)) == []
    assert set(published.values()) == {library["symbolVersion"]}


def test_the_recorder_they_share_publishes_its_namespace_alone():
    # Its C++ interface is what packaging/abi/ records; the standard library's instances stay inside it.
    recorder = OUTPUT / "libQuillonRecorder.so.1"
    published = published_symbols(recorder)
    names = subprocess.run(["c++filt"], input="\n".join(published), capture_output=True, text=True,
                           check=True).stdout.splitlines()
    # A sanitized tree links the recorder without its version script (recording/CMakeLists.txt says why), so
    # there the standard library's instances and the sanitizer's own indicators are published as well.
    sanitized = "__asan_init" in subprocess.run(["readelf", "--dyn-syms", "--wide", str(recorder)],
                                                capture_output=True, text=True, check=True).stdout

    def inside(name: str) -> bool:
        own = re.sub(r"^(typeinfo for|typeinfo name for|vtable for) ", "", name).startswith("recording::")
        return own or (sanitized and ("std::" in name or name.startswith("__odr_asan")))

    outside = [name for name in names if not inside(name)]
    assert len(names) > 1 and outside == []


def test_the_libraries_answer_the_described_version(description):
    for library in description["libraries"]:
        answer = getattr(ctypes.CDLL(str(OUTPUT / library["file"])), library["versionExport"])
        answer.restype = ctypes.c_int32
        major, minor, patch = (int(part) for part in description["version"].split("."))
        assert answer() == major * 10000 + minor * 100 + patch, library["name"]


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
