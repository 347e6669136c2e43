"""The library search paths (RUNPATH, or the older RPATH) that the programs and libraries of a tree carry."""
from __future__ import annotations

import os
import pathlib
import re
import subprocess

ELF_MAGIC = b"\x7fELF"
# e_type of a program (ET_EXEC) or of a library or position-independent program (ET_DYN).
LOADED_TYPES = (2, 3)


def loaded_elf_files(tree: pathlib.Path) -> list[pathlib.Path]:
    """Every program and shared library under `tree`; object files and links to files are left out."""
    found = []
    for folder, _, names in os.walk(tree):  # links to folders (the build's include folders) are not followed
        for name in names:
            path = pathlib.Path(folder) / name
            if path.is_symlink() or not path.is_file():
                continue
            with path.open("rb") as file:
                header = file.read(18)
            if header[:4] == ELF_MAGIC and int.from_bytes(header[16:18], "little") in LOADED_TYPES:
                found.append(path)
    return sorted(found)


def search_paths(file: pathlib.Path) -> list[str]:
    """The RUNPATH and RPATH entries of `file`, as readelf shows them."""
    dynamic = subprocess.run(["readelf", "--dynamic", "--wide", str(file)], capture_output=True, text=True,
                             check=True).stdout
    return re.findall(r"\((?:RUNPATH|RPATH)\)\s+Library r(?:un)?path: \[(.*)\]", dynamic)


def empty_search_path_entries(tree: pathlib.Path) -> dict[str, str]:
    """Each file under `tree` whose search path has an empty entry (the current folder), with that path."""
    return {str(file): path for file in loaded_elf_files(tree) for path in search_paths(file) if "" in path.split(":")}
