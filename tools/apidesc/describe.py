"""Writes quillon-api.json: every library's exports as its header lists them, for bindings in any language.

    describe.py --source-dir DIR --output FILE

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
from export_list import Export, ExportList, parse_export_list  # noqa: E402

FORMAT_VERSION = 1

# (library, file, header, the list's macros that build its table)
LIBRARIES = (
    ("Quillon", "libQuillon.so", "include/quillon.h", ("QUILLON_EXPORT", "QUILLON_VIDEO_EXPORT")),
    ("Quillon2", "libQuillon2.so", "include/quillon.h", ("QUILLON_VIDEO_EXPORT",)),
    ("OdeWrap", "libOdeWrap.so", "odewrap/odewrap.h", ("ODEWRAP_EXPORT",)),
)

# The interface's float vectors are three-part (x, y, z): the moments of inertia.
_RESULT_ELEMENTS = {"float*": 3}


def describe_result(result_type: str) -> dict:
    """A pointer result always points into the library: the interface has no call that frees memory."""
    result = {"type": result_type}
    if result_type.endswith("*"):
        result["libraryOwned"] = True
        if result_type in _RESULT_ELEMENTS:
            result["elements"] = _RESULT_ELEMENTS[result_type]
    return result


def describe_export(export: Export) -> dict:
    return {
        "name": export.name,
        "decoratedName": export.decorated_name,
        "section": export.section,
        "doc": export.doc,
        "result": describe_result(export.result),
        "parameters": [{"name": p.name, "type": p.type} for p in export.parameters],
    }


def describe_library(name: str, file: str, header: str, macros: tuple[str, ...], exports: ExportList) -> dict:
    chosen = [export for export in exports.exports if export.macro in macros]
    titles = {export.section for export in chosen}
    return {
        "name": name,
        "file": file,
        "header": header,
        "intro": exports.intro,
        "sections": [{"title": s.title, "text": s.text} for s in exports.sections if s.title in titles],
        "exports": [describe_export(export) for export in chosen],
    }


def describe(source_dir: pathlib.Path) -> dict:
    lists = {}
    for _, _, header, _ in LIBRARIES:
        if header not in lists:
            lists[header] = parse_export_list((source_dir / header).read_text(encoding="utf-8"), header)
    types, records = [], []
    for header, exports in lists.items():
        types += [{"name": t.name, "c": t.c_type, "header": header, "doc": t.doc} for t in exports.handle_types]
        records += [{"name": r.name, "header": header, "doc": r.doc, "size": r.size,
                     "fields": [{"name": f.name, "type": f.type, "offset": f.offset} for f in r.fields]}
                    for r in exports.records]
    return {
        "format": FORMAT_VERSION,
        "conventions": {
            "decoratedName": "_Name@Bytes, 4 bytes per parameter whatever the parameter's size",
            "strings": "NUL-terminated 8-bit text, copied by the library before the call returns",
            "libraryOwned": "the result points into memory the library keeps; the caller never frees it",
        },
        "handleTypes": types,
        "records": records,
        "libraries": [describe_library(name, file, header, macros, lists[header])
                      for name, file, header, macros in LIBRARIES],
    }


def to_json(description: dict) -> str:
    return json.dumps(description, indent=1, ensure_ascii=False) + "\n"


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", type=pathlib.Path, required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    arguments = parser.parse_args(argv)
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_text(to_json(describe(arguments.source_dir)), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
