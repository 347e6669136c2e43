"""What the package refuses before a library reads it: an array shorter than the description's extent says
the library reads, a record of too few numbers, a handle beyond 64 bits and a text that 8-bit characters
cannot hold. Each refusal names the function, the parameter and what it needs, and the library never sees
the call (its last error stays empty); values just inside each limit still reach the library."""
import ctypes
import re

import pytest

import quillon

engine, video, ode = quillon.engine, quillon.video, quillon.ode
# Stands for fresh triangle-mesh data in the rows below, so that only the array is wrong.
DATA = "fresh mesh data"


def floats(*values):
    return (ctypes.c_float * len(values))(*values)


def indices(*values):
    return (ctypes.c_int32 * len(values))(*values)


# (library, function, arguments, what is raised, the message after "function(parameters): ")
REFUSED = [
    (engine, "BodyMass", (0, 1.0, (1.0, 2.0)), ValueError, "inertia holds 2 numbers, but the library reads 3"),
    (engine, "BodyMass", (0, 1.0, floats(1, 2)), ValueError, "inertia holds 2 numbers, but the library reads 3"),
    (engine, "BodyMass", (0, 1.0, []), ValueError, "inertia holds 0 numbers, but the library reads 3"),
    (ode, "odeGeomTriMeshDataBuildSimple", (DATA, [0.0] * 11, 3, [0, 1, 2], 3), ValueError,
     "vertices holds 11 numbers, but the library reads 12 for vertexCount 3"),
    (ode, "odeGeomTriMeshDataBuildSimple", (DATA, [0.0] * 12, 3, indices(0, 1), 3), ValueError,
     "indices holds 2 numbers, but the library reads 3 for indexCount 3"),
    (ode, "odeGeomTriMeshDataBuildSingle", (DATA, bytes(43), 16, 3, bytes(12), 3, 12), ValueError,
     "vertices holds 43 bytes, but the library reads 44 for vertexCount 3, vertexStride 16"),
    (ode, "odeGeomTriMeshDataBuildSingle", (DATA, bytes(36), 12, 3, bytes(20), 6, 12), ValueError,
     "indices holds 20 bytes, but the library reads 24 for indexCount 6, triangleStride 12"),
    (ode, "odeGeomTriMeshDataBuildSingle1", (DATA, bytes(36), 12, 3, bytes(24), 6, 12, floats(0, 0, 1)),
     ValueError, "normals holds 12 bytes, but the library reads 24 for indexCount 6"),
    (engine, "NodeSetQuat", (0, (1, 0)), ValueError, "quaternion holds 2 numbers, but a QuaternionRecord is 4 (w, x, y, z)"),
    (engine, "PositionRotateBody", (0, [1, 0, 0], 0, 0, 0), ValueError,
     "orientation holds 3 numbers, but a QuaternionRecord is 4 (w, x, y, z)"),
    (engine, "NodeX", (2**70,), ValueError,
     f"node is {2**70}, which does not fit in a handle's 64 bits (0 to {2**64 - 1}): it is no handle a library gave out"),
    (ode, "odeBodyGetPositionX", (2**64,), ValueError, f"body is {2**64}, which does not fit in a handle's 64 bits"),
    (ode, "odeWorldSetGravity", (-1, 0, 0, 0), ValueError, "world is -1, which does not fit in a handle's 64 bits"),
    (engine, "CreateSceneNode", ("Crate \u5b57",), quillon.QuillonError,
     "name holds '\u5b57' (U+5B57), which 8-bit text cannot carry: the libraries read Latin-1, characters up to U+00FF"),
    (video, "OpenAvi", ("clip \u2013 one.avi",), quillon.QuillonError, "fileName holds '\u2013' (U+2013)"),
]

# (library, function, arguments, how the library's own last error starts: "" when the call succeeds)
REACHED = [
    (engine, "BodyMass", (0, 1.0, (1.0, 2.0, 3.0)), "BodyMass: no body was given"),
    (engine, "BodyMass", (0, 1.0, floats(1, 2, 3, 4)), "BodyMass: no body was given"),
    (ode, "odeGeomTriMeshDataBuildSimple", (DATA, [0, 0, 0, 0, 4, 0, 0, 0, 0, 2, -3, 0], 3, [0, 1, 2], 3), ""),
    (ode, "odeGeomTriMeshDataBuildSingle", (DATA, bytes(44), 16, 3, indices(0, 1, 2), 3, 12), ""),
    (ode, "odeGeomTriMeshDataBuildSingle1", (DATA, bytes(36), 12, 3, indices(0, 1, 2), 3, 12, None), ""),
    # Nothing to read: the library refuses the counts itself.
    (ode, "odeGeomTriMeshDataBuildSingle", (DATA, b"", 12, -3, b"", 0, 12), "odeGeomTriMeshDataBuildSingle: bad counts"),
    (engine, "NodeSetQuat", (0, (1, 0, 0, 0)), "NodeSetQuat: no node was given"),
    (engine, "NodeX", (2**64 - 1,), "NodeX: handle 0xffffffffffffffff is not a handle this library gave out"),
    (engine, "CreateSceneNode", ("Crate \u00e9",), "CreateSceneNode: "),
]


def _arguments(arguments):
    return [ode.odeGeomTriMeshDataCreate() if argument is DATA else argument for argument in arguments]


def _ids(rows):
    return [f"{function}-{number}" for number, (_, function, *_) in enumerate(rows)]


@pytest.mark.parametrize("library, function, arguments, raised, message", REFUSED, ids=_ids(REFUSED))
def test_what_the_library_would_misread_is_refused_by_name_before_the_call(library, function, arguments, raised,
                                                                          message):
    bound = getattr(library, function)
    given = _arguments(arguments)
    library.ClearError()
    with pytest.raises(raised, match="^" + re.escape(f"{function}{bound.__signature__}: {message}")):
        bound(*given)
    assert library.last_error() == "", "the refused call reached the library"


@pytest.mark.parametrize("library, function, arguments, last_error", REACHED, ids=_ids(REACHED))
def test_values_within_every_limit_reach_the_library(library, function, arguments, last_error):
    library.ClearError()
    getattr(library, function)(*_arguments(arguments))
    if last_error:
        assert library.last_error().startswith(last_error)
    else:
        assert library.last_error() == ""
