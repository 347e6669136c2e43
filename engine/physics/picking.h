// Ray picking: the nearest body along a segment, through a screen point or along a line.
#pragma once

#include <OgreVector.h>

#include <vector>

namespace Ogre {
class Camera;
}

namespace physics {

struct Body;
struct PhysicsWorld;

// The last pick's body (null after a miss) and point (kept from the last hit).
struct PickResult {
    Body* body = nullptr;
    Ogre::Vector3 point = Ogre::Vector3::ZERO;
};
PickResult& LastPick();

// One body that a segment crosses; the parameter runs from 0 at its start to 1 at its end.
struct PickHit {
    float parameter = 0.0f;
    Body* body = nullptr;
    int collisionID = 0;
    Ogre::Vector3 normal = Ogre::Vector3::ZERO;
};

// Every body along the whole segment, in the order the world reports them.
std::vector<PickHit> CastSegment(PhysicsWorld& world, const Ogre::Vector3& start, const Ogre::Vector3& end);
// The hit with the smallest parameter (the earliest of equals); null when there is none.
const PickHit* NearestHit(const std::vector<PickHit>& hits);

// Casts 100 units from the camera through the screen point, in pixels of a display of the given size.
bool CameraPick(PhysicsWorld& world, const Ogre::Camera& camera, float screenX, float screenY, float displayWidth,
                float displayHeight);
// Casts from `start` along `vector`; the point found is start + parameter x vector. `length`
// must not be 0 (a run-time error, and the pick result stays as it was).
bool LinePick(PhysicsWorld& world, const Ogre::Vector3& start, const Ogre::Vector3& vector, float length);

}  // namespace physics
