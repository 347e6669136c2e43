// Exports of the camera and line picks and of the pick result.
#include <OgreCamera.h>

#include "engine/exports/boundary.h"
#include "engine/exports/object_refs.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/picking.h"
#include "quillon.h"

using exports::Guarded;
using exports::HandleOf;
using exports::Require;

int32_t CameraPick(EngineHandle camera, float screenX, float screenY) {
    return Guarded("CameraPick", [=] {
        return physics::CameraPick(physics::RequireWorld(), Require<Ogre::Camera>(camera, "camera"), screenX, screenY)
                   ? 1
                   : 0;
    });
}

int32_t LinePick(float x, float y, float z, float dx, float dy, float dz, float length) {
    return Guarded("LinePick", [=] {
        return physics::LinePick(physics::RequireWorld(), Ogre::Vector3(x, y, z), Ogre::Vector3(dx, dy, dz), length)
                   ? 1
                   : 0;
    });
}

EngineHandle PickedBody(void) {
    return Guarded("PickedBody", [] { return HandleOf(physics::LastPick().body); });
}

float PickedX(void) {
    return Guarded("PickedX", [] { return physics::LastPick().point.x; });
}

float PickedY(void) {
    return Guarded("PickedY", [] { return physics::LastPick().point.y; });
}

float PickedZ(void) {
    return Guarded("PickedZ", [] { return physics::LastPick().point.z; });
}
