// Exports that make collision shapes in the physics world.
#include "engine/exports/door.h"
#include "engine/exports/live_objects.h"
#include "engine/exports/numbers.h"
#include "engine/physics/collision_shapes.h"
#include "engine/physics/physics_world.h"
#include "quillon.h"

using exports::GiveOut;
using exports::Guarded;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

EngineHandle CollisionCube(float sizeX, float sizeY, float sizeZ) {
    return Guarded(__func__, [=] {
        // The size is checked before RequireWorld, so a non-finite size is reported even when
        // there is no world; the shape keeps the current world, which CreateBody later reuses.
        exports::RequireFinite("size", {sizeX, sizeY, sizeZ});
        return GiveOut(&physics::CollisionCube(physics::RequireWorld(), sizeX, sizeY, sizeZ));
    });
}

EngineHandle CollisionCylinder(float radius, float height) {
    return Guarded(__func__, [=] {
        exports::RequireFinite("radius and height", {radius, height});
        return GiveOut(&physics::CollisionCylinder(physics::RequireWorld(), radius, height));
    });
}

EngineHandle CollisionHull(EngineHandle node) {
    return Guarded(__func__, [=] {
        // The node lookup and RequireWorld are arguments of one call, so which failure is reported
        // first is unspecified.
        return GiveOut(&physics::CollisionHull(physics::RequireWorld(), exports::NodeOf(node)));
    });
}

EngineHandle CollisionStatic(EngineHandle node, int32_t optimise) {
    return Guarded(__func__, [=] {
        // Any nonzero optimise value turns optimising on.
        return GiveOut(&physics::CollisionStatic(physics::RequireWorld(), exports::NodeOf(node), optimise != 0));
    });
}

}  // namespace exported
