"""The API description shipped in the package: what each library exports and how its values travel."""
from __future__ import annotations

import json
import pathlib
from typing import NotRequired, Required, TypedDict

_FILE = pathlib.Path(__file__).resolve().parent / "quillon-api.json"


class ExtentDescription(TypedDict):
    """The bytes a pointer parameter's array spans: `count` records (a number, or the parameter it names,
    divided by `per` where given) `stride` bytes apart (a number or a parameter), the last `last` bytes long."""
    count: int | str
    per: NotRequired[int]
    stride: int | str
    last: int


class ParameterDescription(TypedDict):
    name: str
    type: str
    extent: NotRequired[ExtentDescription]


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
    versionExport: str
    symbolVersion: str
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
    version: str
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

    @property
    def version(self) -> str:
        """The libraries' version this description was written from, "major.minor.patch"."""
        return self.data["version"]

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
