"""Writes quillon-api.json: every library's exports as its header lists them, for bindings in any language.

    describe.py --source-dir DIR --version MAJOR.MINOR.PATCH --output FILE

Each library takes the exports of its header's list written with its own macros, exactly as its table
of decorated names is built (engine/exports/export_table.cpp, video_export_table.cpp,
odewrap/export_table.cpp).
"""
from __future__ import annotations

import argparse
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from export_list import Export, ExportList, ExportListError, Parameter, parse_export_list  # noqa: E402

FORMAT_VERSION = 1

# (library, header, the list's macros that build its table, the export that answers its version, the
# name of its symbols' version node without the version)
LIBRARIES = (
    ("Quillon", "include/quillon.h", ("QUILLON_EXPORT", "QUILLON_VIDEO_EXPORT"), "QuillonVersion", "QUILLON"),
    ("Quillon2", "include/quillon.h", ("QUILLON_VIDEO_EXPORT",), "QuillonVersion", "QUILLON"),
    ("OdeWrap", "odewrap/odewrap.h", ("ODEWRAP_EXPORT",), "odeWrapVersion", "ODEWRAP"),
)

# The interface's float vectors are three-part (x, y, z): the moments of inertia.
_RESULT_ELEMENTS = {"float*": 3}

# The bytes a pointer parameter's array spans, which its /// line states in words: `count` records (a number,
# or the parameter of that name, divided by `per` where given) `stride` bytes apart (a number or a parameter),
# the last `last` bytes long. The recorder copies that much into a recording and bindings refuse less.
_EXTENTS = {
    ("BodyMass", "inertia"): {"count": 3, "stride": 4, "last": 4},
    ("odeGeomTriMeshDataBuildSingle", "vertices"): {"count": "vertexCount", "stride": "vertexStride", "last": 12},
    ("odeGeomTriMeshDataBuildSingle", "indices"): {"count": "indexCount", "per": 3, "stride": "triangleStride",
                                                   "last": 12},
    ("odeGeomTriMeshDataBuildSingle1", "vertices"): {"count": "vertexCount", "stride": "vertexStride", "last": 12},
    ("odeGeomTriMeshDataBuildSingle1", "indices"): {"count": "indexCount", "per": 3, "stride": "triangleStride",
                                                    "last": 12},
    ("odeGeomTriMeshDataBuildSingle1", "normals"): {"count": "indexCount", "per": 3, "stride": 12, "last": 12},
    ("odeGeomTriMeshDataBuildSimple", "vertices"): {"count": "vertexCount", "stride": 16, "last": 16},
    ("odeGeomTriMeshDataBuildSimple", "indices"): {"count": "indexCount", "stride": 4, "last": 4},
}


def describe_result(result_type: str) -> dict:
    """A pointer result always points into the library: the interface has no call that frees memory."""
    result = {"type": result_type}
    if result_type.endswith("*"):
        result["libraryOwned"] = True
        if result_type in _RESULT_ELEMENTS:
            result["elements"] = _RESULT_ELEMENTS[result_type]
    return result


def describe_parameter(export: Export, parameter: Parameter) -> dict:
    described = {"name": parameter.name, "type": parameter.type}
    extent = _EXTENTS.get((export.name, parameter.name))
    if extent is not None:
        counts = {p.name for p in export.parameters if p.type == "int32_t"}
        for key in ("count", "stride"):
            if isinstance(extent[key], str) and extent[key] not in counts:
                raise ExportListError(f"{export.name}: the {key} of '{parameter.name}' names '{extent[key]}', "
                                      "which is no int32_t parameter")
        described["extent"] = extent
    return described


def describe_export(export: Export) -> dict:
    return {
        "name": export.name,
        "decoratedName": export.decorated_name,
        "section": export.section,
        "doc": export.doc,
        "result": describe_result(export.result),
        "parameters": [describe_parameter(export, p) for p in export.parameters],
    }


def check_extents(libraries: list[dict]) -> None:
    """An extent for a parameter that no export has would be knowledge lost in silence: stop instead."""
    described = {(export["name"], parameter["name"]) for library in libraries for export in library["exports"]
                 for parameter in export["parameters"] if "extent" in parameter}
    unknown = sorted(set(_EXTENTS) - described)
    if unknown:
        export, parameter = unknown[0]
        raise ExportListError(f"describe.py knows the extent of {export}'s '{parameter}', which no header lists")


def describe_library(name: str, major: int, header: str, macros: tuple[str, ...], version_export: str,
                     node: str, exports: ExportList) -> dict:
    chosen = [export for export in exports.exports if export.macro in macros]
    if version_export not in {export.name for export in chosen}:
        raise ExportListError(f"{header} lists no {version_export} for lib{name}.so")
    titles = {export.section for export in chosen}
    return {
        "name": name,
        "file": f"lib{name}.so.{major}",
        "versionExport": version_export,
        # Every export of a major version keeps the node of its first release; one added in a later
        # minor version would get a node of that version.
        "symbolVersion": f"{node}_{major}.0",
        "header": header,
        "intro": exports.intro,
        "sections": [{"title": s.title, "text": s.text} for s in exports.sections if s.title in titles],
        "exports": [describe_export(export) for export in chosen],
    }


def describe(source_dir: pathlib.Path, version: str) -> dict:
    major = int(version.split(".")[0])
    lists = {}
    for _, header, _, _, _ in LIBRARIES:
        if header not in lists:
            lists[header] = parse_export_list((source_dir / header).read_text(encoding="utf-8"), header)
    types, records = [], []
    for header, exports in lists.items():
        types += [{"name": t.name, "c": t.c_type, "header": header, "doc": t.doc} for t in exports.handle_types]
        records += [{"name": r.name, "header": header, "doc": r.doc, "size": r.size,
                     "fields": [{"name": f.name, "type": f.type, "offset": f.offset} for f in r.fields]}
                    for r in exports.records]
    libraries = [describe_library(name, major, header, macros, version_export, node, lists[header])
                 for name, header, macros, version_export, node in LIBRARIES]
    check_extents(libraries)
    return {
        "format": FORMAT_VERSION,
        "version": version,
        "conventions": {
            "decoratedName": "_Name@Bytes, 4 bytes per parameter whatever the parameter's size",
            "strings": "NUL-terminated 8-bit text, copied by the library before the call returns",
            "libraryOwned": "the result points into memory the library keeps; the caller never frees it",
            "version": "each library's versionExport answers major * 10000 + minor * 100 + patch; a library "
                       "whose major version differs from this description's has another binary interface",
            "extent": "the bytes a pointer parameter's array must hold: count records (a number, or the value "
                      "of the parameter it names, divided by per where given) stride bytes apart (a number or a "
                      "parameter's value), the last one last bytes long; none when the count is 0 or less or "
                      "the stride below 0",
        },
        "handleTypes": types,
        "records": records,
        "libraries": libraries,
    }


def to_json(description: dict) -> str:
    return json.dumps(description, indent=1, ensure_ascii=False) + "\n"


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", type=pathlib.Path, required=True)
    parser.add_argument("--version", required=True, help="the libraries' version, MAJOR.MINOR.PATCH")
    parser.add_argument("--output", type=pathlib.Path, required=True)
    arguments = parser.parse_args(argv)
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_text(to_json(describe(arguments.source_dir, arguments.version)), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
