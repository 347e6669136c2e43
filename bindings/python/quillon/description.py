"""The API description shipped in the package: what each library exports and how its values travel."""
from __future__ import annotations

import json
import pathlib
from typing import Required, TypedDict

_FILE = pathlib.Path(__file__).resolve().parent / "quillon-api.json"


class ParameterDescription(TypedDict):
    name: str
    type: str


class ResultDescription(TypedDict, total=False):
    type: Required[str]
    libraryOwned: bool
    elements: int  # of a float vector


class ExportDescription(TypedDict):
    name: str
    decoratedName: str
    section: str
    doc: str
    result: ResultDescription
    parameters: list[ParameterDescription]


class SectionDescription(TypedDict):
    title: str
    text: str


class LibraryDescription(TypedDict):
    name: str
    file: str
    header: str
    intro: str
    sections: list[SectionDescription]
    exports: list[ExportDescription]


class HandleTypeDescription(TypedDict):
    name: str
    c: str
    header: str
    doc: str


class FieldDescription(TypedDict):
    name: str
    type: str
    offset: int


class RecordDescription(TypedDict):
    name: str
    header: str
    doc: str
    size: int
    fields: list[FieldDescription]


class APIDescription(TypedDict):
    format: int
    conventions: dict[str, str]
    handleTypes: list[HandleTypeDescription]
    records: list[RecordDescription]
    libraries: list[LibraryDescription]


class Description:
    def __init__(self, data: APIDescription):
        self.data = data

    @classmethod
    def load(cls, path: pathlib.Path = _FILE) -> "Description":
        data: APIDescription = json.loads(path.read_text(encoding="utf-8"))
        return cls(data)

    def library(self, name: str) -> LibraryDescription:
        for library in self.data["libraries"]:
            if library["name"] == name:
                return library
        raise KeyError(f"the API description has no library {name!r}")

    def record(self, name: str) -> RecordDescription:
        for record in self.data["records"]:
            if record["name"] == name:
                return record
        raise KeyError(f"the API description has no record {name!r}")


DESCRIPTION = Description.load()
