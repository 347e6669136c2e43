"""The API description shipped in the package: what each library exports and how its values travel."""
from __future__ import annotations

import json
import pathlib

_FILE = pathlib.Path(__file__).resolve().parent / "quillon-api.json"


class Description:
    def __init__(self, data: dict):
        self.data = data

    @classmethod
    def load(cls, path: pathlib.Path = _FILE) -> "Description":
        return cls(json.loads(path.read_text(encoding="utf-8")))

    @property
    def version(self) -> str:
        """The libraries' version this description was written from, "major.minor.patch"."""
        return self.data["version"]

    def library(self, name: str) -> dict:
        for library in self.data["libraries"]:
            if library["name"] == name:
                return library
        raise KeyError(f"the API description has no library {name!r}")

    def record(self, name: str) -> dict:
        for record in self.data["records"]:
            if record["name"] == name:
                return record
        raise KeyError(f"the API description has no record {name!r}")


DESCRIPTION = Description.load()
