"""Reads a library's export list: the X-macro lines of its public header, with the `///` line above each,
the section heading it sits under, the handle types and the records.

The header is the one list the libraries build their tables from; reading its text, rather than a copy,
keeps this description from drifting.
"""
from __future__ import annotations

import dataclasses
import re

# The interface counts 4 bytes per parameter whatever the machine's word size.
BYTES_PER_PARAMETER = 4

_HEADING = re.compile(r"^/\* -{2,} (?P<title>.+?) -*\s*(?P<end>\*/)?\s*$")
_EXPORT = re.compile(r"^(?P<macro>[A-Z][A-Z0-9_]*)\((?P<result>[^,]+),\s*(?P<name>\w+),\s*\((?P<parameters>.*)\)\)\s*$")
_TYPEDEF = re.compile(r"^typedef\s+(?P<c_type>[\w ]+?)\s+(?P<name>\w+);\s*$")
_RECORD = re.compile(r"typedef struct (?P<name>\w+) \{(?P<body>[^}]*)\}\s*(?P=name);")
_FIELD_SIZES = {"float": 4, "int32_t": 4, "uint32_t": 4}


class ExportListError(ValueError):
    """A header line that looks like part of the list but cannot be read."""


@dataclasses.dataclass(frozen=True)
class Parameter:
    name: str
    type: str


@dataclasses.dataclass(frozen=True)
class Export:
    macro: str
    name: str
    result: str
    parameters: tuple[Parameter, ...]
    doc: str
    section: str

    @property
    def decorated_name(self) -> str:
        return f"_{self.name}@{BYTES_PER_PARAMETER * len(self.parameters)}"


@dataclasses.dataclass(frozen=True)
class Section:
    title: str
    text: str


@dataclasses.dataclass(frozen=True)
class HandleType:
    name: str
    c_type: str
    doc: str


@dataclasses.dataclass(frozen=True)
class Field:
    name: str
    type: str
    offset: int


@dataclasses.dataclass(frozen=True)
class Record:
    name: str
    doc: str
    fields: tuple[Field, ...]
    size: int


@dataclasses.dataclass(frozen=True)
class ExportList:
    intro: str  # the header's opening comment, its paragraphs apart
    exports: tuple[Export, ...]
    sections: tuple[Section, ...]
    handle_types: tuple[HandleType, ...]
    records: tuple[Record, ...]


def normalize_type(text: str) -> str:
    """`const char *` and `const char*` are one type: spaces around `*` are dropped."""
    return re.sub(r"\s*\*", "*", " ".join(text.split()))


def parse_parameters(text: str, where: str) -> tuple[Parameter, ...]:
    text = text.strip()
    if text in ("void", ""):
        return ()
    parameters = []
    for part in text.split(","):
        match = re.fullmatch(r"(?P<type>.+?[\s*])(?P<name>\w+)", part.strip())
        if match is None:
            raise ExportListError(f"{where}: cannot read the parameter '{part.strip()}'")
        parameters.append(Parameter(match["name"], normalize_type(match["type"])))
    return tuple(parameters)


def _comment_lines(lines: list[str]) -> list[str]:
    """The lines of a C block comment, its `/*`, `*` and `*/` markers dropped."""
    text = []
    for line in lines:
        line = line.strip()
        line = re.sub(r"^/\*+", "", line)
        line = re.sub(r"\*+/$", "", line)
        line = re.sub(r"^\*(?!/)", "", line)
        text.append(line.strip())
    return text


def _comment_text(lines: list[str]) -> str:
    return " ".join(line for line in _comment_lines(lines) if line)


def _comment_paragraphs(lines: list[str]) -> str:
    paragraphs = [[]]
    for line in _comment_lines(lines):
        if line:
            paragraphs[-1].append(line)
        elif paragraphs[-1]:
            paragraphs.append([])
    return "\n\n".join(" ".join(paragraph) for paragraph in paragraphs if paragraph)


def _parse_record(match: re.Match, doc: str) -> Record:
    fields = []
    offset = 0
    for declaration in match["body"].split(";"):
        declaration = declaration.strip()
        if not declaration:
            continue
        field_type, _, names = declaration.partition(" ")
        if field_type not in _FIELD_SIZES:
            raise ExportListError(f"record {match['name']}: field type '{field_type}' has no known size")
        for name in names.split(","):
            fields.append(Field(name.strip(), field_type, offset))
            offset += _FIELD_SIZES[field_type]
    return Record(match["name"], doc, tuple(fields), offset)


def parse_export_list(text: str, file_name: str = "<header>") -> ExportList:
    """Every export of the header's list (any `..._EXPORT(` line), in its order, with its sections."""
    exports: list[Export] = []
    sections: list[Section] = []
    handle_types: list[HandleType] = []
    records: list[Record] = []
    doc_lines: list[str] = []
    last_comment = ""
    intro: str | None = None
    heading: list[str] | None = None  # lines of a section's comments until its first export
    title = ""
    open_comment: list[str] | None = None

    lines = text.splitlines()
    for number, line in enumerate(lines, start=1):
        where = f"{file_name}:{number}"
        stripped = line.strip()
        if open_comment is not None:
            open_comment.append(stripped)
            if "*/" in stripped:
                last_comment = _comment_text(open_comment)
                if intro is None:
                    intro = _comment_paragraphs(open_comment)
                if heading is not None:
                    heading.append(last_comment)
                open_comment = None
            continue
        heading_match = _HEADING.match(stripped)
        if heading_match:
            if heading is not None:
                sections.append(Section(title, " ".join(part for part in heading if part)))
            title = heading_match["title"].strip()
            heading = []
            if heading_match["end"] is None:
                open_comment = []
            continue
        if stripped.startswith("///"):
            doc_lines.append(stripped[3:].strip())
            continue
        if stripped.startswith("/*"):
            if "*/" in stripped:
                last_comment = _comment_text([stripped])
                if intro is None:
                    intro = last_comment
                if heading is not None:
                    heading.append(last_comment)
            else:
                open_comment = [stripped]
            continue
        typedef = _TYPEDEF.match(stripped)
        if typedef:
            handle_types.append(HandleType(typedef["name"], typedef["c_type"], last_comment))
            continue
        if stripped.startswith("typedef struct"):
            block = "\n".join(lines[number - 1:])
            record = _RECORD.match(block)
            if record is None:
                raise ExportListError(f"{where}: cannot read the record")
            records.append(_parse_record(record, last_comment))
            continue
        export = _EXPORT.match(stripped)
        if export is None or not export["macro"].endswith("_EXPORT"):
            if doc_lines and stripped and not stripped.startswith("#"):
                raise ExportListError(f"{where}: a /// line stands above something that is no export")
            continue
        if not doc_lines:
            raise ExportListError(f"{where}: the export {export['name']} has no /// line")
        if not title:
            raise ExportListError(f"{where}: the export {export['name']} stands under no section heading")
        if heading is not None:
            sections.append(Section(title, " ".join(part for part in heading if part)))
            heading = None
        exports.append(Export(export["macro"], export["name"], normalize_type(export["result"]),
                              parse_parameters(export["parameters"], where), " ".join(doc_lines), title))
        doc_lines = []
    if heading is not None and heading:
        sections.append(Section(title, " ".join(part for part in heading if part)))
    return ExportList(intro or "", tuple(exports), tuple(sections), tuple(handle_types), tuple(records))
