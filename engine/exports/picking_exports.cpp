// Exports of the camera and line picks and of the pick result.
#include "engine/exports/door.h"
#include "engine/exports/live_objects.h"
#include "engine/exports/numbers.h"
#include "engine/gui/gui_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/picking.h"
#include "quillon.h"

using exports::FiniteVector;
using exports::Guarded;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

int32_t CameraPick(EngineHandle camera, float screenX, float screenY) {
    // Checks run in a fixed order (camera, screen point, world, display size), and the first
    // failure ends the call; a hit gives 1, no hit 0.
    return Guarded(__func__, [=] {
        Ogre::Camera& eye = exports::CameraOf(camera);
        exports::RequireFinite("screen point", {screenX, screenY});
        physics::PhysicsWorld& world = physics::RequireWorld();
        gui::DisplaySize display = gui::RequireDisplaySize();
        return physics::CameraPick(world, eye, screenX, screenY, display.width, display.height) ? 1 : 0;
    });
}

int32_t LinePick(float x, float y, float z, float dx, float dy, float dz, float length) {
    return Guarded(__func__, [=] {
        // Start, direction and length are only checked to be finite; the direction is not
        // normalised here.
        return physics::LinePick(physics::RequireWorld(), FiniteVector("start", x, y, z),
                                 FiniteVector("direction", dx, dy, dz), exports::Finite("length", length))
                   ? 1
                   : 0;
    });
}

EngineHandle PickedBody(void) {
    // GiveOut turns a null body into 0 and returns the same handle for a body already handed out,
    // as live_objects.h sets out.
    return Guarded(__func__, [] { return exports::GiveOut(physics::LastPick().body); });
}

float PickedX(void) {
    // Reads the stored point of the last pick; no pick is run.
    return Guarded(__func__, [] { return physics::LastPick().point.x; });
}

float PickedY(void) {
    return Guarded(__func__, [] { return physics::LastPick().point.y; });
}

float PickedZ(void) {
    return Guarded(__func__, [] { return physics::LastPick().point.z; });
}

}  // namespace exported
