// Turning the vertices and triangles of the last B3D read into an ODE triangle-mesh geom.
#pragma once

#include "odewrap/odewrap.h"

namespace host {

// Scales every vertex of the B3D reader's lists, of all meshes of the model, by (scaleX, scaleY, scaleZ)
// into the process-wide vertex array (16 bytes a vertex: x, y, z, unused), puts the triangles' vertex
// indices, each offset by the first vertex of its mesh, into the index array (12 bytes a triangle),
// builds new mesh data from them with the model's vertex count and 3 x its triangle count, and returns
// the new triangle-mesh geom in `space`. Both arrays live for the rest of the program and grow whenever
// a read holds more than they do. A triangle naming a vertex outside the model raises
// platform::RuntimeError before anything is made.
OdeHandle CreateTriMeshFromB3D(OdeHandle space, float scaleX, float scaleY, float scaleZ);

}  // namespace host
