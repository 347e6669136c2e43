"""The package's stub against the package: each call below is checked by mypy --strict and made for real,
and the stub must refuse what the package refuses, take what it takes, and keep apart what only the types
can tell apart (kinds of handle, a result that may be None)."""
import os
import pathlib
import re
import subprocess

import pytest

import quillon

PACKAGE_PARENT = pathlib.Path(quillon.__file__).resolve().parent.parent
# Debian's mypy in Debian's Python, whatever interpreter (a sanitized one) runs these tests.
PYTHON = os.environ.get("QUILLON_PYTHON", "/usr/bin/python3")

# (call, the error code mypy gives it or None, the error the package raises for it or None)
CALLS = [
    ("ode.odeWorldSetGravity(ode.odeWorldCreate(), 0, -9.5, 0.25)", None, None),
    ("ode.odeWorldSetGravity(ode.odeWorldCreate(), 'up', 0, 0)", "arg-type", TypeError),
    ("ode.odeWorldSetQuickStepNumIterations(ode.odeWorldCreate(), 2.5)", "arg-type", TypeError),
    ("ode.odeWorldSetGravity(ode.odeWorldCreate(), 0, 0)", "call-arg", TypeError),
    ("ode.odeWorldSetGravity(world=ode.odeWorldCreate(), x=0, y=0, w=0)", "call-arg", TypeError),
    ("ode.odeNoSuchThing()", "attr-defined", AttributeError),
    # Handles are numbers to the package; their types keep the libraries' and plain numbers apart.
    ("engine.NodeX(ode.odeWorldCreate())", "arg-type", None),
    ("engine.NodeX(7)", "arg-type", None),
    ("engine.NodeX(quillon.EngineHandle(0))", None, None),
    ("video.OpenAvi(b'no such video.avi')", None, None),
    ("video.OpenAvi(3)", "arg-type", TypeError),
    ("engine.BodyMass(quillon.EngineHandle(0), 1, [1, 2, 3])", None, None),
    # Only the package can tell a list too short for what the library reads, or a handle beyond 64 bits.
    ("engine.BodyMass(quillon.EngineHandle(0), 1, [1, 2])", None, ValueError),
    ("engine.NodeX(quillon.EngineHandle(2**70))", None, ValueError),
    # A failed call's None goes on to the next call, which refuses it as the address 0.
    ("engine.BodyMass(quillon.EngineHandle(0), 1, engine.InertiaCube(1, 1, 1, 1))", None, None),
    ("engine.InertiaCube(12, 1, 2, 3)[0]", "index", None),
    ("ode.odeGetVersion().startswith('0.16')", "union-attr", None),
    ("engine.NodeSetQuat(quillon.EngineHandle(0), (1, 0, 0.5, 0))", None, None),
    ("engine.NodeSetQuat(quillon.EngineHandle(0), quillon.QuaternionRecord(1, 0, 0.5, 0))", None, None),
    ("engine.NodeSetQuat(quillon.EngineHandle(0), 'turned')", "arg-type", TypeError),
    ("ode.odeGeomTriMeshDataBuildSimple(ode.odeGeomTriMeshDataCreate(), [0.0] * 12, 3, [0, 1, 2], 3)", None, None),
    ("ode.odeGeomTriMeshDataBuildSimple(ode.odeGeomTriMeshDataCreate(), 'flat', 3, [0, 1, 2], 3)", "arg-type",
     TypeError),
]
PROLOGUE = "import quillon\nfrom quillon import engine, ode, video\n"
_ERROR = re.compile(r"^call_(?P<index>\d+)\.py:\d+: error: .*\[(?P<code>[a-z-]+)\]$")
_NOTE = re.compile(r"^\S+:\d+: note: ")  # where a refused function is defined, and the like


@pytest.fixture(scope="module")
def mypy_codes(tmp_path_factory):
    """The error codes mypy --strict gives each call, run once over all of them."""
    folder = tmp_path_factory.mktemp("calls")
    for index, (call, _, _) in enumerate(CALLS):
        (folder / f"call_{index}.py").write_text(PROLOGUE + call + "\n")
    cache = os.environ.get("QUILLON_MYPY_CACHE", str(folder / "cache"))
    ran = subprocess.run([PYTHON, "-m", "mypy", "--strict", "--cache-dir", cache,
                          *(f"call_{index}.py" for index in range(len(CALLS)))],
                         cwd=folder, env={"PATH": os.environ["PATH"], "MYPYPATH": str(PACKAGE_PARENT)},
                         capture_output=True, text=True, timeout=240)
    codes = {index: set() for index in range(len(CALLS))}
    for line in ran.stdout.splitlines():
        error = _ERROR.match(line)
        if error:
            codes[int(error["index"])].add(error["code"])
        else:
            assert _NOTE.match(line) or line.startswith(("Found ", "Success:")), f"mypy said: {line}"
    assert ran.returncode == (1 if any(codes.values()) else 0), ran.stderr
    return codes


@pytest.mark.parametrize("index", range(len(CALLS)), ids=[call for call, _, _ in CALLS])
def test_the_stub_takes_and_refuses_each_call_as_the_package_does(index, mypy_codes):
    call, code, raised = CALLS[index]
    assert mypy_codes[index] == ({code} if code else set())
    quillon.set_strict(False)
    if raised:
        with pytest.raises(raised):
            exec(PROLOGUE + call, {})
    else:
        exec(PROLOGUE + call, {})
