"""The quillon package over the built libraries, without a display: every export bound as the description
says, values converted both ways, the libraries found where they should be, and the last error."""
import ctypes
import os
import pathlib
import re
import shutil
import subprocess
import sys

import pytest

import quillon
from quillon import types

OUTPUT = pathlib.Path(os.environ["QUILLON_OUTPUT_DIR"])
PACKAGE = pathlib.Path(quillon.__file__).resolve().parent
# What a sanitized tree runs every process with (suppressions, Python's allocator): kept in the
# otherwise empty environments below, which test where the libraries are looked for.
SANITIZER_SETTINGS = {name: value for name, value in os.environ.items()
                      if name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "PYTHONMALLOC")}
LIBRARIES = {"libQuillon.so.1": quillon.engine, "libQuillon2.so.1": quillon.video, "libOdeWrap.so.1": quillon.ode}


@pytest.mark.parametrize("file", LIBRARIES)
def test_every_described_export_is_bound_with_its_types_and_sentence(file):
    library = LIBRARIES[file]
    described = library.description["exports"]
    assert len(described) > 0 and library.file == file
    for export in described:
        function = getattr(library, export["name"])
        assert function.__doc__ == export["doc"]
        assert function.decorated_name == export["decoratedName"]
        assert len(function.raw.argtypes) == len(export["parameters"])
        assert list(function.__signature__.parameters) == [p["name"] for p in export["parameters"]]
    assert sorted(name for name in dir(library) if name in {e["name"] for e in described}) == \
        sorted(e["name"] for e in described)


def test_unknown_names_say_which_library_was_asked():
    with pytest.raises(AttributeError, match="libOdeWrap.so.1 exports no odeNoSuchThing"):
        quillon.ode.odeNoSuchThing


@pytest.mark.parametrize("arguments, named, problem", [
    ((1, 2), {}, "missing a required argument: 'y'"),
    ((1, 2, 3, 4, 5), {}, "too many positional arguments"),
    ((1, 0, 0, 0), {"w": 0}, "got an unexpected keyword argument 'w'"),
    ((1, "up", 0, 0), {}, "argument 2: TypeError"),
])
def test_wrong_arguments_name_the_function_and_its_parameters(arguments, named, problem):
    with pytest.raises(TypeError, match=r"odeWorldSetGravity\(world, x, y, z\): " + re.escape(problem)):
        quillon.ode.odeWorldSetGravity(*arguments, **named)


def test_ode_values_travel_both_ways():
    ode = quillon.ode
    assert ode.odeGetVersion().startswith("0.16")
    world = ode.odeWorldCreate()
    assert isinstance(world, int) and world != 0
    ode.odeWorldSetGravity(world, 0, -9.5, 0.25)
    ode.odeWorldGetGravity(world)
    assert (ode.odeVectorX(), ode.odeVectorY(), ode.odeVectorZ()) == (0, -9.5, 0.25)
    ode.odeWorldSetQuickStepNumIterations(world=world, iterations=33)
    assert ode.odeWorldGetQuickStepNumIterations(world) == 33
    ode.odeWorldDestroy(world)


def test_number_lists_become_the_arrays_a_pointer_parameter_wants():
    ode = quillon.ode
    data = ode.odeGeomTriMeshDataCreate()
    # One triangle, four floats a vertex as the packed layout wants.
    ode.odeGeomTriMeshDataBuildSimple(data, [0, 0, 0, 0, 4, 0, 0, 0, 0, 2, -3, 0], 3, [0, 1, 2], 3)
    mesh = ode.odeCreateTriMesh(0, data)
    ode.odeGeomGetAABBMin(mesh)
    low = (ode.odeVectorX(), ode.odeVectorY(), ode.odeVectorZ())
    ode.odeGeomGetAABBMax(mesh)
    high = (ode.odeVectorX(), ode.odeVectorY(), ode.odeVectorZ())
    assert low == pytest.approx((0, 0, -3)) and high == pytest.approx((4, 2, 0))


def test_library_owned_float_vectors_come_back_as_tuples():
    moments = quillon.engine.InertiaCube(12, 1, 2, 3)
    # A solid box: m (b^2 + c^2) / 12 about each axis.
    assert moments == pytest.approx((13, 10, 5))
    assert isinstance(moments, tuple)


@pytest.mark.parametrize("c_type, given, sent", [
    ("const char*", "Crate é", b"Crate \xe9"),
    ("const char*", b"raw", b"raw"),
    ("const float*", (1.5, 2.5), [1.5, 2.5]),
    ("const int32_t*", [7, -8, 9], [7, -8, 9]),
    ("const QuaternionRecord*", (1, 0, 0.5, 0), [1, 0, 0.5, 0]),
])
def test_arguments_are_converted_for_their_c_type(c_type, given, sent):
    _, convert = types.argument(c_type, "Function(value): value")
    converted = convert(given)
    assert (converted if isinstance(converted, bytes) else list(converted)) == sent


def test_the_record_is_the_described_structure():
    record = quillon.DESCRIPTION.record("QuaternionRecord")
    assert ctypes.sizeof(quillon.QuaternionRecord) == record["size"]
    for field in record["fields"]:
        assert getattr(quillon.QuaternionRecord, field["name"]).offset == field["offset"]
    assert tuple(quillon.QuaternionRecord(1, 2, 3, 4)) == (1, 2, 3, 4)


def test_every_type_the_stub_declares_is_the_packages_at_run_time():
    # The stub declares the description's handle types and records; programs name them at run time too.
    for handle in quillon.DESCRIPTION.data["handleTypes"]:
        assert getattr(quillon, handle["name"]).__supertype__ is int
    for record in quillon.DESCRIPTION.data["records"]:
        assert issubclass(getattr(quillon, record["name"]), ctypes.Structure)


def test_the_video_library_takes_text_and_answers_its_neutral_result():
    video = quillon.video
    video.InitAvi()
    assert video.OpenAvi(str(OUTPUT / "no such video.avi")) == 0
    assert video.AviLength() == 0 and video.GrabFrame(0) is None
    video.CloseAvi()


def _python(code, env, cwd, status=0):
    """Runs `code` in a Python of its own, which must end with `status`."""
    ran = subprocess.run([sys.executable, "-c", code], env={**SANITIZER_SETTINGS, **env}, cwd=cwd, capture_output=True,
                         text=True, timeout=60)
    assert ran.returncode == status, f"exit status {ran.returncode}, not {status}\n{ran.stderr}"
    return ran


def test_libraries_are_found_on_the_path_then_beside_the_package_then_on_the_system(tmp_path):
    copy = tmp_path / "site" / "quillon"
    shutil.copytree(PACKAGE, copy, ignore=shutil.ignore_patterns("__pycache__"))
    listed = tmp_path / "listed"
    listed.mkdir()
    for folder in (listed, copy):
        for name in ("libOdeWrap.so.1", "libQuillonRecorder.so.1"):
            (folder / name).symlink_to(OUTPUT / name)
    where = "import quillon; quillon.ode.odeGetVersion(); print(quillon.ode.loaded._name)"
    env = {"PATH": os.environ["PATH"], "PYTHONPATH": str(copy.parent), "QUILLON_LIBRARY_PATH": f"/nowhere:{listed}"}
    assert _python(where, env, tmp_path).stdout.strip() == str(listed / "libOdeWrap.so.1")
    env["QUILLON_LIBRARY_PATH"] = "."
    assert _python(where, env, listed).stdout.strip() == str(listed / "libOdeWrap.so.1")
    del env["QUILLON_LIBRARY_PATH"]
    assert _python(where, env, tmp_path).stdout.strip() == str(copy / "libOdeWrap.so.1")
    (copy / "libOdeWrap.so.1").unlink()
    env["LD_LIBRARY_PATH"] = str(OUTPUT)
    assert _python(where, env, tmp_path).stdout.strip() == "libOdeWrap.so.1"
    del env["LD_LIBRARY_PATH"]
    failed = _python(where, env, tmp_path, status=1)
    assert "quillon.errors.QuillonError: libOdeWrap.so.1 is neither in" in failed.stderr
    assert "set QUILLON_LIBRARY_PATH" in failed.stderr


# A stand-in for the ODE wrapper answering the version of its `-DVERSION=`, or without a version export.
STAND_IN = """
#include <stdint.h>
const char* odeGetVersion(void) { return "stand-in"; }
#ifdef VERSION
int32_t odeWrapVersion(void) { return VERSION; }
#endif
"""


@pytest.mark.parametrize("version, refusal", [
    (20000, "is version 2.0.0, but this package is for version {described}; a library of another major version"),
    (None, "does not export odeWrapVersion, so its version is unknown; this package is for version {described}"),
    (10000 + 99 * 100 + 7, None),
])
def test_a_library_of_another_major_version_is_refused_with_both_versions(tmp_path, version, refusal):
    (tmp_path / "stand_in.c").write_text(STAND_IN)
    defines = [f"-DVERSION={version}"] if version is not None else []
    subprocess.run(["cc", "-shared", "-fPIC", *defines, "stand_in.c", "-o", "libOdeWrap.so.1"], cwd=tmp_path,
                   check=True)
    described = quillon.DESCRIPTION.version
    env = {"PATH": os.environ["PATH"], "PYTHONPATH": str(PACKAGE.parent), "QUILLON_LIBRARY_PATH": str(tmp_path)}
    ran = _python("import quillon; print(quillon.ode.odeGetVersion())", env, tmp_path, status=0 if refusal is None else 1)
    if refusal is None:
        assert ran.stdout.strip() == "stand-in"
    else:
        assert f"quillon.errors.QuillonError: {tmp_path / 'libOdeWrap.so.1'} " + refusal.format(described=described) \
            in ran.stderr


# Per library: a call that fails, the start of its last error, and a call that succeeds.
FAILURES = [
    (quillon.ode, "odeBodyGetPositionX", (0,), "odeBodyGetPositionX: no body was given", "odeGetVersion", ()),
    (quillon.engine, "NodeX", (0,), "NodeX: no node was given", "InertiaCube", (1, 1, 1, 1)),
    (quillon.video, "OpenAvi", ("never opened.avi",), "OpenAvi: the video reader is not started", "AviLength", ()),
]
FAILURE_IDS = [library.file for library, *_ in FAILURES]


@pytest.mark.parametrize("library, failing, arguments, text, succeeding, other", FAILURES, ids=FAILURE_IDS)
def test_a_failing_call_leaves_its_text_as_the_last_error(library, failing, arguments, text, succeeding, other):
    quillon.set_strict(False)
    library.ClearError()
    assert quillon.last_error() == ""
    assert getattr(library, failing)(*arguments) in (0, None)
    assert quillon.last_error().startswith(text)
    getattr(library, succeeding)(*other)
    assert quillon.last_error().startswith(text), "a call that succeeds keeps the last error"


@pytest.mark.parametrize("library, failing, arguments, text, succeeding, other", FAILURES, ids=FAILURE_IDS)
def test_strict_mode_raises_the_failure_and_clears_it_before_each_call(library, failing, arguments, text,
                                                                       succeeding, other):
    former = quillon.set_strict(True)
    try:
        with pytest.raises(quillon.QuillonError, match=re.escape(text)) as raised:
            getattr(library, failing)(*arguments)
        assert str(raised.value) == library.last_error()
        # The failure above is cleared before the next call, so this one passes.
        getattr(library, succeeding)(*other)
    finally:
        quillon.set_strict(former)
