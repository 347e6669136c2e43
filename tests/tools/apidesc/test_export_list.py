"""The export list reader on small headers written here, and on the real ones."""
import pathlib
import sys

import pytest

SOURCE = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(SOURCE / "tools" / "apidesc"))
from export_list import ExportListError, normalize_type, parse_export_list  # noqa: E402

HEADER = """\
/* Things: a library of things.
 *
 * Every thing is a handle.
 * Handles are numbers. */

/* The address of a thing. */
typedef uintptr_t ThingHandle;

/* A turn for the host. */
typedef struct Turn {
    float w, x, y, z;
    int32_t flags;
} Turn;

#ifndef THING_EXPORT
#define THING_EXPORT(Result, Name, Parameters) THING_API Result Name Parameters;
#endif

/* ---- First things ---------------------------------------------------------------- */

/// Makes a thing.
THING_EXPORT(ThingHandle, MakeThing, (void))
/// Names a thing; the name is copied.
THING_EXPORT(void, NameThing, (ThingHandle thing, const char * name))

/* ---- Second things ----------------------------------------------------------------
 * Text under the heading,
 * on two lines. */
/* And a comment of its own. */

/// The thing's turn, kept by the library.
THING_OTHER_EXPORT(Turn*, ThingTurn, (ThingHandle thing))
/// Seven parameters.
THING_EXPORT(int32_t, Seven, (float a, float b, float c, int32_t d, const float* e, const void* f, ThingHandle g))
"""


def test_exports_sections_types_and_records_of_a_header():
    exports = parse_export_list(HEADER, "thing.h")
    assert exports.intro == "Things: a library of things.\n\nEvery thing is a handle. Handles are numbers."
    assert [(e.macro, e.name, e.result, e.decorated_name, e.section) for e in exports.exports] == [
        ("THING_EXPORT", "MakeThing", "ThingHandle", "_MakeThing@0", "First things"),
        ("THING_EXPORT", "NameThing", "void", "_NameThing@8", "First things"),
        ("THING_OTHER_EXPORT", "ThingTurn", "Turn*", "_ThingTurn@4", "Second things"),
        ("THING_EXPORT", "Seven", "int32_t", "_Seven@28", "Second things"),
    ]
    assert [(p.type, p.name) for p in exports.exports[1].parameters] == [("ThingHandle", "thing"),
                                                                       ("const char*", "name")]
    assert exports.exports[1].doc == "Names a thing; the name is copied."
    assert [(s.title, s.text) for s in exports.sections] == [
        ("First things", ""),
        ("Second things", "Text under the heading, on two lines. And a comment of its own."),
    ]
    assert [(t.name, t.c_type, t.doc) for t in exports.handle_types] == [
        ("ThingHandle", "uintptr_t", "The address of a thing.")]
    (turn,) = exports.records
    assert (turn.name, turn.doc, turn.size) == ("Turn", "A turn for the host.", 20)
    assert [(f.name, f.type, f.offset) for f in turn.fields] == [
        ("w", "float", 0), ("x", "float", 4), ("y", "float", 8), ("z", "float", 12), ("flags", "int32_t", 16)]


@pytest.mark.parametrize("header, message", [
    ("/* ---- S ---- */\nTHING_EXPORT(void, Bare, (void))\n", "Bare has no /// line"),
    ("/// Doc.\nTHING_EXPORT(void, Homeless, (void))\n", "Homeless stands under no section heading"),
    ("/* ---- S ---- */\n/// Doc.\nint stray;\n", "stands above something that is no export"),
    ("/* ---- S ---- */\n/// Doc.\nTHING_EXPORT(void, Odd, (int32_t))\n", "cannot read the parameter 'int32_t'"),
    ("typedef struct R {\n    double d;\n} R;\n", "field type 'double' has no known size"),
])
def test_misread_lists_are_refused_with_the_line(header, message):
    with pytest.raises(ExportListError, match=message):
        parse_export_list(header, "bad.h")


@pytest.mark.parametrize("written, normal", [
    ("const char *", "const char*"), ("QuaternionRecord  *", "QuaternionRecord*"), ("  int32_t ", "int32_t"),
    ("const  uint8_t*", "const uint8_t*"),
])
def test_type_spelling_is_normalised(written, normal):
    assert normalize_type(written) == normal


@pytest.mark.parametrize("header, macro", [("include/quillon.h", "QUILLON_EXPORT"),
                                           ("odewrap/odewrap.h", "ODEWRAP_EXPORT")])
def test_every_list_line_of_the_real_headers_is_read(header, macro):
    text = (SOURCE / header).read_text(encoding="utf-8")
    lines = [line for line in text.splitlines() if line.startswith(macro.split("_")[0]) and "_EXPORT(" in line]
    exports = parse_export_list(text, header).exports
    assert len(exports) == len(lines)
    assert len({e.name for e in exports}) == len(exports), "a name is listed twice"
    assert all(e.doc and e.section for e in exports)
