"""The extents of pointer parameters: the description gives one to every array parameter of the real headers,
refuses one that names no parameter of its export, and the recorder copies the bytes each one spans."""
import pathlib
import re
import sys

import pytest

SOURCE = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(SOURCE / "tools" / "apidesc"))
import describe  # noqa: E402
from export_list import ExportListError  # noqa: E402
from recorded_exports import extent_expression  # noqa: E402

ARRAYS = {"const float*", "const int32_t*", "const void*"}


def test_every_array_parameter_of_the_headers_has_an_extent():
    described = describe.describe(SOURCE, "1.0.0")
    arrays = [(export["name"], parameter) for library in described["libraries"] for export in library["exports"]
              for parameter in export["parameters"] if parameter["type"] in ARRAYS]
    assert arrays, "the headers hold no array parameter"
    assert [name for name, parameter in arrays if "extent" not in parameter] == []


@pytest.mark.parametrize("key, extent, message", [
    (("BodyMass", "inertia"), {"count": "mass", "stride": 4, "last": 4},
     "BodyMass: the count of 'inertia' names 'mass', which is no int32_t parameter"),
    (("odeGeomTriMeshDataBuildSimple", "vertices"), {"count": "vertexCount", "stride": "vertexStride", "last": 16},
     "odeGeomTriMeshDataBuildSimple: the stride of 'vertices' names 'vertexStride', which is no int32_t parameter"),
    (("BodyMass", "inertias"), {"count": 3, "stride": 4, "last": 4},
     "describe.py knows the extent of BodyMass's 'inertias', which no header lists"),
])
def test_an_extent_that_names_no_parameter_stops_the_description(monkeypatch, key, extent, message):
    monkeypatch.setitem(describe._EXTENTS, key, extent)
    with pytest.raises(ExportListError, match="^" + re.escape(message) + "$"):
        describe.describe(SOURCE, "1.0.0")


@pytest.mark.parametrize("extent, expression", [
    ({"count": 3, "stride": 4, "last": 4}, "12"),
    ({"count": 0, "stride": 4, "last": 4}, "0"),
    ({"count": "vertexCount", "stride": "vertexStride", "last": 12},
     "recording::StridedExtent(vertexCount, vertexStride, 12)"),
    ({"count": "indexCount", "per": 3, "stride": 12, "last": 12}, "recording::StridedExtent(indexCount / 3, 12, 12)"),
])
def test_the_recorder_copies_the_bytes_an_extent_spans(extent, expression):
    assert extent_expression(extent) == expression
