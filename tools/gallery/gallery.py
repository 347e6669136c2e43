"""docs/examples.md, the gallery of examples, written from the examples themselves: each one's title and
lesson (the first line of its opening comment, "Title: lesson"), its reference picture, links to both
sources and to the pictures of its further runs, in the order the build lists them. `--check` fails
when the page differs from what it would be now, or when an example lacks its twin, a picture or its
place in the build's list; `--update` rewrites the page.

    gallery.py --source-dir DIR --examples "name=frames,name/run=frames arguments,..." (--check | --update)
"""
from __future__ import annotations

import argparse
import pathlib
import sys

PAGE = "docs/examples.md"
COLUMNS = 3
THUMBNAIL_WIDTH = 260

INTRODUCTION = """\
# Examples

Small programs, each about one subject, each written twice: in C (`NAME.c`, against the installed
headers, `#include <quillon/quillon.h>`) and in Python (`NAME.py`, over the `quillon` package), making the
same calls in the same order. Each reads top to bottom as a lesson. The test command draws every example
in both languages and compares the pictures with the ones below, so none of them can quietly stop working.

The build puts the C examples beside the libraries, as `build/bin/example_NAME`; the Python ones run from
the source tree. Run either from `build/bin`, where the engine's configuration files are:

    cd build/bin
    ./example_first_window
    QUILLON_LIBRARY_PATH=. PYTHONPATH=../../bindings/python python3 ../../examples/first_window.py

Escape ends an example. `--frames N --screenshot FILE` draws N frames and saves the last one, as the test
does; `QUILLON_NO_CONFIG_DIALOG=1` skips the engine's configuration dialog. An example with an option of its
own (such as `--shadows N`) is drawn once more for each value the build lists, and its cell links
those pictures too. What every example shares
(the command line, starting the engine, the frame loop) is in `examples/example.h` and
`examples/example.py`.

This page is written by `tools/gallery/gallery.py` from the examples' opening comments
(`cmake --build build --target quillon_gallery_file`); a test fails when it is stale.
"""


class GalleryError(Exception):
    pass


def c_title(source: str, name: str) -> str:
    if not source.startswith("/* "):
        raise GalleryError(f"examples/{name}.c does not open with a comment \"/* Title: lesson\"")
    return source[3:].splitlines()[0].strip()


def python_title(source: str, name: str) -> str:
    if not source.startswith('"""'):
        raise GalleryError(f"examples/{name}.py does not open with a docstring \"\"\"Title: lesson\"")
    return source[3:].splitlines()[0].strip()


def entry(examples: pathlib.Path, name: str, runs: list[str]) -> str:
    """One example's cell: its picture linking to the C source, its title and lesson, both sources, and
    the pictures of its further runs."""
    c_file, python_file = examples / f"{name}.c", examples / f"{name}.py"
    pictures = [examples / "pictures" / f"{name}.png"] + [examples / "pictures" / f"{name}-{run}.png" for run in runs]
    for needed in [c_file, python_file] + pictures:
        if not needed.is_file():
            raise GalleryError(f"example {name} has no {needed.relative_to(examples.parent)}")
    title = c_title(c_file.read_text(encoding="utf-8"), name)
    if python_title(python_file.read_text(encoding="utf-8"), name) != title:
        raise GalleryError(f"examples/{name}.c and examples/{name}.py open with different titles")
    heading, separator, lesson = title.partition(": ")
    if not separator:
        raise GalleryError(f"examples/{name}.c opens with \"{title}\", not \"Title: lesson\"")
    more = "".join(f" · [{run}](../examples/pictures/{name}-{run}.png)" for run in runs)
    return (f'<a href="../examples/{name}.c"><img src="../examples/pictures/{name}.png" '
            f'width="{THUMBNAIL_WIDTH}" alt="{heading}"></a><br>**{heading}**: {lesson}<br>'
            f"[C](../examples/{name}.c) · [Python](../examples/{name}.py){more}")


def listed_runs(listing: str) -> dict[str, list[str]]:
    """The build's list, "name=frames" or "name/run=frames arguments": each example's further runs, by
    name, in the list's order."""
    runs: dict[str, list[str]] = {}
    for item in filter(None, listing.split(",")):
        name, _, run = item.split("=")[0].partition("/")
        runs.setdefault(name, []).extend([run] if run else [])
    return runs


def render(source_dir: pathlib.Path, names: list[str], runs: dict[str, list[str]] | None = None) -> str:
    examples = source_dir / "examples"
    unlisted = sorted({path.stem for path in examples.glob("*.c")} - set(names))
    if unlisted:
        raise GalleryError(f"examples not in examples/CMakeLists.txt: {', '.join(unlisted)}")
    cells = [entry(examples, name, (runs or {}).get(name, [])) for name in names]
    rows = ["| " + " | ".join([""] * COLUMNS) + " |", "|" + "---|" * COLUMNS]
    for start in range(0, len(cells), COLUMNS):
        row = cells[start:start + COLUMNS]
        rows.append("| " + " | ".join(row + [""] * (COLUMNS - len(row))) + " |")
    return INTRODUCTION + "\n" + "\n".join(rows) + "\n"


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", type=pathlib.Path, required=True)
    parser.add_argument("--examples", required=True,
                        help='the build\'s list, "name=frames,name/run=frames arguments,..."')
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--check", action="store_true")
    mode.add_argument("--update", action="store_true")
    arguments = parser.parse_args(argv)
    try:
        runs = listed_runs(arguments.examples)
        page = render(arguments.source_dir, list(runs), runs)
    except GalleryError as error:
        print(f"gallery.py: {error}", file=sys.stderr)
        return 1
    path = arguments.source_dir / PAGE
    if arguments.update:
        path.write_text(page, encoding="utf-8")
        return 0
    if not path.is_file() or path.read_text(encoding="utf-8") != page:
        print(f"{PAGE} is stale: an example changed since it was written. "
              "Run: cmake --build build --target quillon_gallery_file, and commit the result.", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
