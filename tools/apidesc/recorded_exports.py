"""Writes, from the API description, what recording and replaying calls take: each library's exported
functions as wrappers that record a call when QUILLON_RECORD asks for it and otherwise go straight to the
library's own function (namespace `exported`), the replayer's table that makes any recorded call again,
and the digest of the interface that both write into and check against a recording's header.

    recorded_exports.py --description quillon-api.json --wrappers LIBRARY FILE
    recorded_exports.py --description quillon-api.json --replay-table FILE
    recorded_exports.py --description quillon-api.json --interface-digest FILE

A value crosses the interface by its type (numbers, handles, texts, the orientation record); a pointer to
an array needs its length: a parameter's is its extent in the description, a result's is listed below, and
a pointer parameter or result without one stops the build.
"""
from __future__ import annotations

import argparse
import json
import pathlib
import sys

HEADERS = {"Quillon": "quillon.h", "Quillon2": "quillon.h", "OdeWrap": "odewrap/odewrap.h"}
LIBRARY_ENUM = {"Quillon": "Quillon", "Quillon2": "Quillon2", "OdeWrap": "OdeWrap"}

# How each plain type is written (ByteWriter) and read back (ArgumentReader).
SCALARS = {
    "int32_t": ("I32", "I32"),
    "float": ("Float", "Float"),
    "EngineHandle": ("U64", "Handle"),
    "OdeHandle": ("U64", "Handle"),
    "const char*": ("Text", "Text"),
}
RECORD_SIZES = {"const QuaternionRecord*": "sizeof(QuaternionRecord)"}

# Bytes behind a pointer result: copied into the recording, or only digested when large.
RESULT_EXTENTS = {
    "QuaternionRecord*": "sizeof(QuaternionRecord)",
    "float*": "3 * sizeof(float)",
}
RESULT_DIGESTS = {("GrabFrame"): "256 * 256 * 3"}
# Parameters that name a file the call reads from outside media/ (scene files are resources in media/):
# the recording keeps its path, size and digest, and a replay refuses a missing or changed file.
FILES_READ = {("OpenAvi", "fileName")}
# Parameters that name a file the call writes: a replay writes it into a folder of its own, never at a
# path that a recording from elsewhere names.
FILES_WRITTEN = {("SaveScreenshot", "fileName")}


class DescriptionError(ValueError):
    """An export whose values the recorder does not know how to write."""


def _library(description: dict, name: str) -> dict:
    (library,) = [library for library in description["libraries"] if library["name"] == name]
    return library


def _signature(export: dict) -> str:
    return ", ".join(f"{p['type']} {p['name']}" for p in export["parameters"]) or "void"


def extent_expression(extent: dict) -> str:
    """The C expression of the bytes an extent spans, the other parameters in scope."""
    count, stride, last = extent["count"], extent["stride"], extent["last"]
    if isinstance(count, int) and isinstance(stride, int) and "per" not in extent:
        return str((count - 1) * stride + last if count > 0 and stride >= 0 else 0)
    if "per" in extent:
        count = f"{count} / {extent['per']}"
    return f"recording::StridedExtent({count}, {stride}, {last})"


def _argument_writes(export: dict) -> list[str]:
    lines = []
    for parameter in export["parameters"]:
        kind, name = parameter["type"], parameter["name"]
        if kind in SCALARS:
            lines.append(f"call.Arguments().{SCALARS[kind][0]}({name});")
        elif kind in RECORD_SIZES:
            lines.append(f"call.Arguments().Bytes({name}, {RECORD_SIZES[kind]});")
        elif "extent" in parameter:
            lines.append(f"call.Arguments().Bytes({name}, {extent_expression(parameter['extent'])});")
        else:
            raise DescriptionError(f"{export['name']}: the recorder does not know how much '{name}' ({kind}) points to")
        if (export["name"], name) in FILES_READ:
            lines.append(f"recording::NoteFileRead({name});")
    return lines


def _result_write(export: dict, value: str, writer: str) -> str:
    kind = export["result"]["type"]
    if kind == "void":
        return ""
    if kind in SCALARS:
        return f"{writer}.{SCALARS[kind][0]}({value});"
    if export["name"] in RESULT_DIGESTS:
        return f"recording::WriteDigestOf({writer}, {value}, {RESULT_DIGESTS[export['name']]});"
    if kind in RESULT_EXTENTS:
        return f"{writer}.Bytes({value}, {RESULT_EXTENTS[kind]});"
    raise DescriptionError(f"{export['name']}: the recorder does not know how much its result ({kind}) points to")


def wrappers(description: dict, library_name: str) -> str:
    library = _library(description, library_name)
    out = [f"// lib{library_name}.so's exports: written from the API description by tools/apidesc/recorded_exports.py.",
           f'#include "{HEADERS[library_name]}"',
           '#include "recording/call_record.h"',
           '#include "recording/session.h"',
           "",
           "namespace exported {"]
    for export in library["exports"]:
        out.append(f"{export['result']['type']} {export['name']}({_signature(export)});")
    out += ["}  // namespace exported", "",
            "namespace {",
            "// QUILLON_RECORD starts the recording as the first of our libraries loads.",
            "[[maybe_unused]] const bool kRecordingStarted = (recording::StartFromEnvironment(), true);",
            "}  // namespace", ""]
    for export in library["exports"]:
        result = export["result"]["type"]
        names = ", ".join(p["name"] for p in export["parameters"])
        call = f"exported::{export['name']}({names})"
        out.append(f"{result} {export['name']}({_signature(export)}) {{")
        out.append(f"    if (!recording::IsRecording()) return {call};")
        out.append(f'    recording::CallRecord call(recording::Library::{LIBRARY_ENUM[library_name]}, "{export["name"]}");')
        out += ["    " + line for line in _argument_writes(export)]
        if result == "void":
            out.append(f"    {call};")
        else:
            out.append(f"    {result} result = {call};")
            out.append("    " + _result_write(export, "result", "call.Result()"))
        out.append("    call.Finish();")
        if result != "void":
            out.append("    return result;")
        out += ["}", ""]
    return "\n".join(out)


def _argument_read(export: dict, parameter: dict) -> str:
    kind = parameter["type"]
    if (export["name"], parameter["name"]) in FILES_WRITTEN:
        return "arguments.FileToWrite()"
    if kind in SCALARS:
        return f"arguments.{SCALARS[kind][1]}()"
    if kind in RECORD_SIZES or "extent" in parameter:
        return f"static_cast<{kind}>(arguments.Block())"
    raise DescriptionError(f"{export['name']}: the replayer does not know how to read '{parameter['name']}' ({kind})")


def _argument_check(export: dict) -> list[str]:
    """Reads the arguments in their types, then checks each block against the bytes its extent makes."""
    reads, checks = [], []
    for parameter in export["parameters"]:
        kind, name = parameter["type"], parameter["name"]
        if kind == "const char*":
            reads.append("arguments.Text();")
        elif kind in SCALARS:
            reads.append(f"[[maybe_unused]] auto {name} = arguments.{SCALARS[kind][1]}();")
        else:
            size = RECORD_SIZES[kind] if kind in RECORD_SIZES else extent_expression(parameter["extent"])
            reads.append(f"auto {name} = arguments.Block();")
            checks.append(f'ArgumentChecker::Holds("{name}", {name}, {size});')
    return reads + ["arguments.ExpectEnd();"] + checks


def replay_table(description: dict) -> str:
    out = ["// Every export made again from its recorded arguments: written from the API description by",
           "// tools/apidesc/recorded_exports.py.",
           "#define QUILLON_EXPORT(Result, Name, Parameters)",
           "#define ODEWRAP_EXPORT(Result, Name, Parameters)",
           '#include "quillon.h"',
           '#include "odewrap/odewrap.h"',
           '#include "recording/call_record.h"',
           '#include "tools/replay/replay_table.h"',
           "",
           "namespace replay {",
           "",
           "namespace {",
           ""]
    tables = []
    for library in description["libraries"]:
        entries = []
        for export in library["exports"]:
            function = f"{library['name']}_{export['name']}"
            types = ", ".join(p["type"] for p in export["parameters"])
            result = export["result"]["type"]
            out.append(f"void {function}(void* address, ArgumentReader& arguments, recording::ByteWriter& written) {{")
            out.append(f"    auto* function = reinterpret_cast<{result} (*)({types})>(address);")
            for parameter in export["parameters"]:
                out.append(f"    {parameter['type']} {parameter['name']} = {_argument_read(export, parameter)};")
            out.append("    arguments.ExpectEnd();")
            names = ", ".join(p["name"] for p in export["parameters"])
            if result == "void":
                out += [f"    function({names});", "    (void)written;"]
            else:
                out.append(f"    {result} result = function({names});")
                out.append("    " + _result_write(export, "result", "written"))
            out += ["}", ""]
            out.append(f"void {function}_check(ArgumentChecker& arguments) {{")
            out += ["    " + line for line in _argument_check(export)]
            out += ["}", ""]
            entries.append(f'    {{"{export["name"]}", "{_signature(export)}", "{result}", &{function}, &{function}_check}},')
        tables.append((library["name"], entries))
    out.append("}  // namespace")
    out.append("")
    for name, entries in tables:
        out.append(f"const ReplayFunction k{name}Functions[] = {{")
        out += entries
        out += ["};", ""]
    out.append("const LibraryFunctions kLibraryFunctions[recording::kLibraryCount] = {")
    for name, _ in tables:
        out.append(f"    {{k{name}Functions, sizeof k{name}Functions / sizeof k{name}Functions[0]}},")
    out += ["};", "", "}  // namespace replay", ""]
    return "\n".join(out)


def interface_digest(description: dict) -> int:
    """FNV-1a over every library's exports, name and types: a recording replays only where they are the same."""
    text = ""
    for library in description["libraries"]:
        text += library["name"] + "\n"
        for export in library["exports"]:
            types = ",".join(p["type"] for p in export["parameters"])
            text += f"{export['result']['type']} {export['name']}({types})\n"
    digest = 14695981039346656037
    for byte in text.encode("utf-8"):
        digest = ((digest ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return digest


def digest_header(description: dict) -> str:
    return "\n".join([
        "// The digest of every export's name and types: written from the API description by",
        "// tools/apidesc/recorded_exports.py.",
        "#pragma once",
        "",
        "#include <cstdint>",
        "",
        "namespace recording {",
        "",
        f"inline constexpr std::uint64_t kInterfaceDigest = 0x{interface_digest(description):016x}ull;",
        "",
        "}  // namespace recording",
        ""])


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--description", type=pathlib.Path, required=True)
    parser.add_argument("--wrappers", nargs=2, metavar=("LIBRARY", "FILE"))
    parser.add_argument("--replay-table", type=pathlib.Path)
    parser.add_argument("--interface-digest", type=pathlib.Path)
    arguments = parser.parse_args(argv)
    description = json.loads(arguments.description.read_text(encoding="utf-8"))
    try:
        if arguments.wrappers:
            library, file = arguments.wrappers
            pathlib.Path(file).write_text(wrappers(description, library), encoding="utf-8")
        if arguments.replay_table:
            arguments.replay_table.write_text(replay_table(description), encoding="utf-8")
        if arguments.interface_digest:
            arguments.interface_digest.parent.mkdir(parents=True, exist_ok=True)
            arguments.interface_digest.write_text(digest_header(description), encoding="utf-8")
    except DescriptionError as error:
        print(f"recorded_exports.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
