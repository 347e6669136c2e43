"""The recorder's wrappers, the replayer's table and the interface digest made from small descriptions."""
import pathlib
import re
import sys

import pytest

SOURCE = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(SOURCE / "tools" / "apidesc"))
from recorded_exports import DescriptionError, interface_digest, replay_table, wrappers  # noqa: E402


def description(*exports, library="OdeWrap"):
    return {"libraries": [{"name": library, "exports": list(exports)}]}


def export(name, result, *parameters):
    return {"name": name, "result": {"type": result},
            "parameters": [{"name": n, "type": t} for t, n in parameters]}


def test_a_wrapper_takes_one_branch_when_not_recording_and_records_everything_otherwise():
    text = wrappers(description(export("odeBodyGetMassValue", "float", ("OdeHandle", "body"))), "OdeWrap")
    body = text[text.index("float odeBodyGetMassValue(OdeHandle body) {"):]
    lines = [line.strip() for line in body.splitlines()[1:8]]
    assert lines == [
        "if (!recording::IsRecording()) return exported::odeBodyGetMassValue(body);",
        'recording::CallRecord call(recording::Library::OdeWrap, "odeBodyGetMassValue");',
        "call.Arguments().U64(body);",
        "float result = exported::odeBodyGetMassValue(body);",
        "call.Result().Float(result);",
        "call.Finish();",
        "return result;",
    ]


@pytest.mark.parametrize("broken, message", [
    (export("odeMystery", "void", ("const float*", "values")), "how much 'values' (const float*) points to"),
    (export("odeMystery", "double*", ("int32_t", "count")), "how much its result (double*) points to"),
])
def test_a_pointer_of_unknown_extent_stops_the_build_with_its_name(broken, message):
    with pytest.raises(DescriptionError, match=r"odeMystery: .*" + re.escape(message)):
        wrappers(description(broken), "OdeWrap")


def test_files_read_are_noted_and_files_written_go_to_the_replay_s_folder():
    video = wrappers(description(export("OpenAvi", "int32_t", ("const char*", "fileName")), library="Quillon2"),
                     "Quillon2")
    assert "recording::NoteFileRead(fileName);" in video
    table = replay_table(description(export("SaveScreenshot", "int32_t", ("const char*", "fileName")),
                                     library="Quillon"))
    assert "const char* fileName = arguments.FileToWrite();" in table


def test_the_interface_digest_changes_with_any_type_or_name():
    base = description(export("odeWorldStep", "void", ("OdeHandle", "world"), ("float", "stepSize")))
    others = [description(export("odeWorldStep", "void", ("OdeHandle", "world"), ("int32_t", "stepSize"))),
              description(export("odeWorldStepp", "void", ("OdeHandle", "world"), ("float", "stepSize"))),
              description(export("odeWorldStep", "int32_t", ("OdeHandle", "world"), ("float", "stepSize")))]
    assert interface_digest(base) == interface_digest(description(*base["libraries"][0]["exports"]))
    assert len({interface_digest(d) for d in [base, *others]}) == 4
