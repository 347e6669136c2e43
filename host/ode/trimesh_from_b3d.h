// Turning the vertices and triangles of the last B3D read into an ODE triangle-mesh geom.
#pragma once

#include "odewrap/odewrap.h"

namespace host {

// Scales every vertex of the B3D reader's lists by (scaleX, scaleY, scaleZ) into the process-wide
// vertex array (16 bytes a vertex: x, y, z, unused), copies the triangles' vertex indices into the
// index array (12 bytes a triangle), builds new mesh data from them with the reader's vertex
// count and 3 x its triangle count, and returns the new triangle-mesh geom in `space`. Both
// arrays live for the rest of the program and grow whenever a read holds more than they do.
OdeHandle CreateTriMeshFromB3D(OdeHandle space, float scaleX, float scaleY, float scaleZ);

}  // namespace host
