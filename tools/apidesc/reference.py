"""Writes the API reference (docs/api.md) from quillon-api.json and the two first programs.

    reference.py --description FILE --examples DIR --output FILE
"""
from __future__ import annotations

import argparse
import json
import pathlib
import sys

_INTRO = """\
Every function of the three libraries, grouped by section as their headers list them. This file is
generated from `quillon-api.json`, which the build writes from `include/quillon.h` and
`odewrap/odewrap.h`; do not edit it by hand (`cmake --build build --target quillon_api_files`
writes it again).

Each function is an ordinary C symbol under its plain name, and is also published under its decorated
name `_Name@Bytes` (4 bytes per parameter) for hosts that bind at run time. A result marked
*library-owned* points into memory the library keeps: read it, never free it."""


def signature(export: dict) -> str:
    parameters = ", ".join(f"{p['type']} {p['name']}" for p in export["parameters"]) or "void"
    return f"{export['result']['type']} {export['name']}({parameters});"


def _anchor(library: dict, title: str) -> str:
    text = f"{library['name']} {title}".lower()
    return "".join(c if c.isalnum() else "-" for c in text).strip("-")


def render(description: dict, c_example: str, python_example: str) -> str:
    out = ["# Quillon API reference", "", _INTRO, "",
           f"This is version {description['version']}. Each library answers its own version through its version "
           "export, as major * 10000 + minor * 100 + patch; its file name carries the major version, which "
           "changes only with the binary interface.", "", "## A first program", "",
           "In C, linked against the installed library:", "", "```c", c_example.rstrip(), "```", "",
           "In Python, with the `quillon` package (bindings/python):", "", "```python",
           python_example.rstrip(), "```", "", "## Types", ""]
    for handle in description["handleTypes"]:
        out.append(f"- `{handle['name']}` (`{handle['c']}`, {handle['header']}): {handle['doc']}")
    for record in description["records"]:
        fields = ", ".join(f"`{f['type']} {f['name']}` at {f['offset']}" for f in record["fields"])
        out.append(f"- `{record['name']}` ({record['size']} bytes, {record['header']}): {record['doc']} "
                   f"Fields: {fields}.")
    out.append("")
    for library in description["libraries"]:
        out += [f"## {library['file']}", "",
                f"{len(library['exports'])} functions, declared in `{library['header']}`.", ""]
        if library["intro"]:
            out += [library["intro"], ""]
        out += [f"- [{s['title']}](#{_anchor(library, s['title'])})" for s in library["sections"]]
        out.append("")
        for section in library["sections"]:
            out += [f'<a id="{_anchor(library, section["title"])}"></a>', "",
                    f"### {section['title']}", ""]
            if section["text"]:
                out += [section["text"], ""]
            for export in library["exports"]:
                if export["section"] != section["title"]:
                    continue
                owned = " The result is library-owned." if export["result"].get("libraryOwned") else ""
                out += [f"#### {export['name']}", "", "```c", signature(export), "```", "",
                        f"`{export['decoratedName']}` · {export['doc']}{owned}", ""]
    return "\n".join(out).rstrip() + "\n"


def render_files(description: pathlib.Path, examples: pathlib.Path) -> str:
    return render(json.loads(description.read_text(encoding="utf-8")),
                  (examples / "first_program.c").read_text(encoding="utf-8"),
                  (examples / "first_program.py").read_text(encoding="utf-8"))


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--description", type=pathlib.Path, required=True)
    parser.add_argument("--examples", type=pathlib.Path, required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    arguments = parser.parse_args(argv)
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_text(render_files(arguments.description, arguments.examples), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
