// Picks cast a segment through the world and keep the nearest body in the one pick result.
#include "engine/physics/picking.h"

#include <OgreCamera.h>
#include <OgreRay.h>

#include "engine/physics/physics_world.h"
#include "platform/runtime_error.h"

namespace physics {

namespace {

// A camera pick reaches this far from the camera.
constexpr float kCameraPickReach = 100.0f;
// Above 1, so that the world goes on reporting every body along the segment.
constexpr float kEveryHit = 1.1f;

// Writes the result of a cast whose hit points are start + parameter x vector.
bool Pick(PhysicsWorld& world, const Ogre::Vector3& start, const Ogre::Vector3& vector) {
    std::vector<PickHit> hits = CastSegment(world, start, start + vector);
    const PickHit* nearest = NearestHit(hits);
    if (nearest == nullptr) {
        LastPick().body = nullptr;
        return false;
    }
    LastPick().body = nearest->body;
    LastPick().point = start + vector * nearest->parameter;
    return true;
}

}  // namespace

PickResult& LastPick() {
    static PickResult result;
    return result;
}

std::vector<PickHit> CastSegment(PhysicsWorld& world, const Ogre::Vector3& start, const Ogre::Vector3& end) {
    std::vector<PickHit> hits;
    world.newtonWorld.RayCast(start, end, [&](const newton::RayHit& hit) {
        hits.push_back(PickHit{hit.parameter, static_cast<Body*>(hit.body->GetUserData()), hit.collisionID, hit.normal});
        return kEveryHit;
    });
    return hits;
}

const PickHit* NearestHit(const std::vector<PickHit>& hits) {
    const PickHit* nearest = nullptr;
    float best = 10000.0f;
    for (const PickHit& hit : hits) {
        if (hit.parameter < best) {
            best = hit.parameter;
            nearest = &hit;
        }
    }
    return nearest;
}

bool CameraPick(PhysicsWorld& world, const Ogre::Camera& camera, float screenX, float screenY, float displayWidth,
                float displayHeight) {
    Ogre::Ray ray = camera.getCameraToViewportRay(screenX / displayWidth, screenY / displayHeight);
    return Pick(world, ray.getOrigin(), ray.getDirection() * kCameraPickReach);
}

bool LinePick(PhysicsWorld& world, const Ogre::Vector3& start, const Ogre::Vector3& vector, float length) {
    // The point is start + parameter x length x (vector / length): the length cancels out, but a
    // zero length has no direction to divide by.
    if (length == 0.0f) throw platform::RuntimeError("a line pick needs a length other than 0");
    return Pick(world, start, vector);
}

}  // namespace physics
