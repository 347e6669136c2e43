"""The Python package's type stub made from a small description written here."""
import ast
import pathlib
import re
import sys

import pytest

SOURCE = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(SOURCE / "tools" / "apidesc"))
from stub import LIBRARY_CLASSES, StubError, render  # noqa: E402

# Quotes and a backslash, as header lines may hold, at the end of the text too.
AWKWARD_DOC = 'Reads C:\\media\\"a.avi" and """raw""" text; answers "" when none, else "name"'
LONG_PARAMETERS = [{"name": f"coordinate{n}", "type": "float"} for n in range(12)]


def description(*exports):
    return {
        "handleTypes": [{"name": "ThingHandle", "c": "uintptr_t", "header": "thing.h", "doc": "A thing."}],
        "records": [{"name": "Turn", "header": "thing.h", "doc": "A turn.", "size": 8,
                     "fields": [{"name": "a", "type": "int32_t", "offset": 0},
                                {"name": "b", "type": "int32_t", "offset": 4}]}],
        "libraries": [{"name": next(iter(LIBRARY_CLASSES)), "file": "libThing.so", "header": "thing.h",
                       "exports": list(exports)}],
    }


def export(name, result, parameters, doc="Does it.", section="Things"):
    return {"name": name, "section": section, "doc": doc, "result": result, "parameters": parameters}


def methods(text):
    library = next(node for node in ast.parse(text).body
                   if isinstance(node, ast.ClassDef) and node.name == LIBRARY_CLASSES["Quillon"])
    return {node.name: node for node in library.body if isinstance(node, ast.FunctionDef)}


def test_each_export_becomes_a_method_with_its_parameters_types_and_sentence():
    text = render(description(
        export("Awkward", {"type": "const char*"}, [{"name": "path", "type": "const char*"}], AWKWARD_DOC),
        export("Long", {"type": "ThingHandle"}, LONG_PARAMETERS),
        export("Turned", {"type": "Turn*"}, [{"name": "turn", "type": "const Turn*"}]),
    ))
    assert all(len(line) <= 116 for line in text.splitlines())
    found = methods(text)
    assert " ".join(ast.get_docstring(found["Awkward"]).split()) == AWKWARD_DOC
    assert ast.unparse(found["Awkward"].args) == "self, path: Text"
    assert ast.unparse(found["Awkward"].returns) == "str | None"
    assert [argument.arg for argument in found["Long"].args.args] == ["self"] + [p["name"] for p in LONG_PARAMETERS]
    assert ast.unparse(found["Long"].returns) == "ThingHandle"
    # The record's fields are 32-bit integers: a sequence of them stands in for it.
    assert ast.unparse(found["Turned"].args) == "self, turn: Turn | Sequence[int] | None"
    assert 'ThingHandle = NewType("ThingHandle", int)' in text


@pytest.mark.parametrize("c_type, where", [
    ("double", "parameter"),
    ("const double*", "parameter"),
    ("double", "result"),
    ("const Missing*", "result"),
])
def test_a_c_type_the_package_cannot_take_stops_the_stub(c_type, where):
    parameters = [{"name": "value", "type": c_type if where == "parameter" else "float"}]
    result = {"type": c_type if where == "result" else "void"}
    with pytest.raises(StubError, match=re.escape(f"no Python type for the {where} type {c_type!r}")):
        render(description(export("Odd", result, parameters)))
