"""mypy --strict over the quillon package and over every Python program of the repository that uses it.

    mypy_strict.py --source-dir DIR --cache-dir DIR

The package is checked first, then each folder of programs in a run of its own, as the folder a program
is started from: its files import one another by their bare names, and two folders may each hold a file of
the same name. Every *.py of those folders is checked, so a new program needs no word here. The programs
find the package where the source tree keeps it, with its stub; errors inside the package are its own run's.
"""
from __future__ import annotations

import argparse
import os
import pathlib
import subprocess
import sys

PACKAGE = "bindings/python/quillon"
PROGRAM_FOLDERS = ("samples/python", "docs/examples", "examples")


def mypy(arguments: list[str], source_dir: pathlib.Path, cache_dir: pathlib.Path) -> bool:
    command = [sys.executable, "-m", "mypy", "--strict", "--cache-dir", str(cache_dir), *arguments]
    env = dict(os.environ, MYPYPATH=str(source_dir / pathlib.Path(PACKAGE).parent))
    ran = subprocess.run(command, cwd=source_dir, env=env, capture_output=True, text=True)
    print("$", " ".join(arguments), "\n" + ran.stdout + ran.stderr, flush=True)
    return ran.returncode == 0


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", type=pathlib.Path, required=True)
    parser.add_argument("--cache-dir", type=pathlib.Path, required=True)
    arguments = parser.parse_args(argv)
    source = arguments.source_dir.resolve()
    passed = mypy([PACKAGE], source, arguments.cache_dir)
    for folder in PROGRAM_FOLDERS:
        programs = sorted(str(path.relative_to(source)) for path in (source / folder).glob("*.py"))
        if programs:
            passed &= mypy(["--follow-imports=silent", *programs], source, arguments.cache_dir)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
