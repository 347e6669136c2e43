"""Writes a library's linker version script from the API description: the library's exports and its table of
decorated names under its version node, every other symbol local.

    version_script.py --description quillon-api.json --library NAME --output FILE

ELF reads "@" as a version tag, so the decorated names ("_Name@Bytes") are no symbols: they are reached
through the table, DecoratedExports, which the script therefore publishes with the plain names.
"""
from __future__ import annotations

import argparse
import json
import pathlib
import sys

DECORATED_TABLE = "DecoratedExports"


def version_script(description: dict, library_name: str) -> str:
    (library,) = [library for library in description["libraries"] if library["name"] == library_name]
    names = [export["name"] for export in library["exports"]] + [DECORATED_TABLE]
    lines = [f"/* lib{library_name}.so: written from the API description by tools/apidesc/version_script.py. */",
             f"{library['symbolVersion']} {{", "  global:"]
    lines += [f"    {name};" for name in names]
    lines += ["  local:", "    *;", "};", ""]
    return "\n".join(lines)


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--description", type=pathlib.Path, required=True)
    parser.add_argument("--library", required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    arguments = parser.parse_args(argv)
    description = json.loads(arguments.description.read_text(encoding="utf-8"))
    arguments.output.write_text(version_script(description, arguments.library), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
