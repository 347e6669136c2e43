"""The API reference made from a small description written here."""
import pathlib
import sys

SOURCE = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(SOURCE / "tools" / "apidesc"))
from reference import render, signature  # noqa: E402


def export(name, result, parameters, doc, section="Things", **result_extra):
    return {"name": name, "decoratedName": f"_{name}@{4 * len(parameters)}", "section": section, "doc": doc,
            "result": {"type": result, **result_extra},
            "parameters": [{"name": n, "type": t} for t, n in parameters]}


DESCRIPTION = {
    "version": "3.1.4",
    "handleTypes": [{"name": "ThingHandle", "c": "uintptr_t", "header": "thing.h", "doc": "A thing."}],
    "records": [{"name": "Turn", "header": "thing.h", "doc": "A turn.", "size": 8,
                 "fields": [{"name": "a", "type": "float", "offset": 0}, {"name": "b", "type": "float", "offset": 4}]}],
    "libraries": [{
        "name": "Thing", "file": "libThing.so", "header": "thing.h", "intro": "Things, first.\n\nThen more.",
        "sections": [{"title": "Things", "text": "About things."}, {"title": "More, things", "text": ""}],
        "exports": [
            export("MakeThing", "ThingHandle", [], "Makes a thing."),
            export("Moments", "float*", [("float", "mass"), ("const char*", "name")], "Three moments.",
                   libraryOwned=True, elements=3),
            export("Later", "void", [("ThingHandle", "thing")], "Comes later.", section="More, things"),
        ],
    }],
}


def test_signatures_read_as_c_declarations():
    exports = DESCRIPTION["libraries"][0]["exports"]
    assert [signature(e) for e in exports] == ["ThingHandle MakeThing(void);",
                                               "float* Moments(float mass, const char* name);",
                                               "void Later(ThingHandle thing);"]


def test_the_reference_starts_with_both_programs_and_lists_every_function_under_its_section():
    text = render(DESCRIPTION, "int main(void) { return 0; }\n", "import quillon\n")
    assert text.index("```c\nint main(void) { return 0; }\n```") < text.index("```python\nimport quillon\n```")
    assert "- `Turn` (8 bytes, thing.h): A turn. Fields: `float a` at 0, `float b` at 4." in text
    assert "## libThing.so\n\n3 functions, declared in `thing.h`.\n\nThings, first.\n\nThen more.\n\n- [" in text
    assert "- [More, things](#thing-more--things)" in text and '<a id="thing-more--things"></a>' in text
    assert "`_Moments@8` · Three moments. The result is library-owned.\n" in text
    assert "`_MakeThing@0` · Makes a thing.\n" in text
    assert "This is version 3.1.4." in text
    order = [text.index(marker) for marker in ("### Things", "About things.", "#### MakeThing", "#### Moments",
                                               "### More, things", "#### Later")]
    assert order == sorted(order)
