"""Where a library file is found: the folders of QUILLON_LIBRARY_PATH, then beside the package, then the
system's library path."""
from __future__ import annotations

import ctypes
import os
import pathlib

from quillon.errors import QuillonError

PACKAGE_FOLDER = pathlib.Path(__file__).resolve().parent


def candidate_folders() -> list[pathlib.Path]:
    listed = os.environ.get("QUILLON_LIBRARY_PATH", "")
    return [pathlib.Path(folder) for folder in listed.split(os.pathsep) if folder] + [PACKAGE_FOLDER]


def _opened(path: str) -> ctypes.CDLL:
    loaded = ctypes.CDLL(path)
    # The library took QUILLON_RECORD out of the process's environment as its recording started, but
    # os.environ is Python's own copy: a helper started with env=dict(os.environ, ...) would still get it.
    os.environ.pop("QUILLON_RECORD", None)
    return loaded


def load_library(file: str) -> ctypes.CDLL:
    for folder in candidate_folders():
        # An absolute path: dlopen reads a bare file name as "search the system's path".
        path = folder.absolute() / file
        if path.exists():
            try:
                return _opened(str(path))
            except OSError as error:
                raise QuillonError(f"{path} was found but cannot be loaded: {error}") from error
    try:
        return _opened(file)
    except OSError as error:
        searched = ", ".join(str(folder) for folder in candidate_folders())
        raise QuillonError(f"{file} is neither in {searched} nor on the system's library path ({error}); "
                           "set QUILLON_LIBRARY_PATH to the folder that holds it") from error
