// How each kind of object dies, and what dies or lets go with it, so that no handle the library
// gave out is left pointing at freed memory: each of these unregisters every object that dies.
#pragma once

#include <ode/ode.h>

#include "odewrap/odewrap.h"

namespace odewrap {

// ODE frees the world's bodies without telling their geoms and joints; each body is destroyed on
// its own first, which leaves its geoms and joints attached to nothing. Joints die with their world;
// those in a group become inert there until the group is emptied.
void DestroyWorld(dWorldID world);
// Its geoms and joints stay, attached to nothing on its side.
void DestroyBody(dBodyID body);
// A space takes its geoms and nested spaces along when its clean-up flag is set; a transform its
// carried geom when its own is; a carried geom leaves its transform empty.
void DestroyGeom(dGeomID geom);
// Puts a geom (or none) into a transform. The geom it carried is destroyed when the transform's
// clean-up flag is set, else it is let go.
void CarryInTransform(dGeomID transform, dGeomID geom);
// A joint in a group lives until the group is emptied: ODE ignores destroying it.
void DestroyJoint(dJointID joint);
void EmptyJointGroup(dJointGroupID group);
void DestroyJointGroup(dJointGroupID group);
// Mesh data outlives this while meshes made from it remain.
void DestroyMeshData(OdeHandle data);
// Everything the library gave out, before ODE's own data goes.
void DestroyEverything();

// Records a new joint with its world and group (0 for none); its handle.
OdeHandle AdoptJoint(dJointID joint, dWorldID world, dJointGroupID group);

}  // namespace odewrap
