"""The generated files kept in the repository: the API reference, the Python package's copy of the
description and its type stub. `--check` fails when any differs from what the build writes now; `--update`
rewrites them all.

    committed.py --source-dir DIR --description FILE (--check | --update)
"""
from __future__ import annotations

import argparse
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from reference import render_files  # noqa: E402
from stub import render_file as render_stub  # noqa: E402

REFERENCE = "docs/api.md"
PACKAGE_DESCRIPTION = "bindings/python/quillon/quillon-api.json"
PACKAGE_STUB = "bindings/python/quillon/_api.pyi"


def expected_files(source_dir: pathlib.Path, description: pathlib.Path) -> dict[str, str]:
    return {
        REFERENCE: render_files(description, source_dir / "docs" / "examples"),
        PACKAGE_DESCRIPTION: description.read_text(encoding="utf-8"),
        PACKAGE_STUB: render_stub(description),
    }


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", type=pathlib.Path, required=True)
    parser.add_argument("--description", type=pathlib.Path, required=True)
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--check", action="store_true")
    mode.add_argument("--update", action="store_true")
    arguments = parser.parse_args(argv)
    stale = []
    for name, text in expected_files(arguments.source_dir, arguments.description).items():
        path = arguments.source_dir / name
        if arguments.update:
            path.write_text(text, encoding="utf-8")
        elif not path.exists() or path.read_text(encoding="utf-8") != text:
            stale.append(name)
    for name in stale:
        print(f"{name} is stale: the headers, the first programs or tools/apidesc changed since it was written. "
              "Run: cmake --build build --target quillon_api_files, and commit the result.", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
