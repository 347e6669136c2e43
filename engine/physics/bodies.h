// Rigid bodies: the record behind a body handle, placing, mass and the node a body drives.
#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

namespace Ogre {
class SceneNode;
}
namespace newton {
class Body;
}

namespace physics {

struct Collision;
struct Material;
struct PhysicsWorld;

// Three moments of inertia, about x, y and z.
struct InertiaVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct Body {
    using ForceCallback = void (*)(Body& body);
    using TransformCallback = void (*)(Body& body, const Ogre::Quaternion& orientation, const Ogre::Vector3& position);

    newton::Body* newtonBody = nullptr;
    PhysicsWorld* world = nullptr;
    const Collision* collision = nullptr;
    Ogre::SceneNode* node = nullptr;
    // Each slot is registered with Newton when first filled; later fills only replace the function.
    ForceCallback forceCallback = nullptr;
    TransformCallback transformCallback = nullptr;
    const Material* material = nullptr;
};

// A body that never sleeps and sweeps between steps, with no node and no force: until it gets a
// force callback nothing moves it, not even gravity. The world frees the record with the body.
Body& CreateBody(PhysicsWorld& world, const Collision& collision);

void SetForceCallback(Body& body, Body::ForceCallback callback);
// The node follows every move of the body from now on.
void AttachToNode(Body& body, Ogre::SceneNode& node);
// Places the body, and its node at once.
void PositionRotateBody(Body& body, const Ogre::Quaternion& orientation, const Ogre::Vector3& position);
// A mass must be above 0 (a run-time error otherwise, and the body stays as it was).
void SetBodyMass(Body& body, float mass, const InertiaVector& inertia);

// Solid box and cylinder moments (the cylinder's axis is z).
InertiaVector CubeInertia(float mass, float sizeX, float sizeY, float sizeZ);
InertiaVector CylinderInertia(float mass, float radius, float height);
// A vector for the host at an address that stays valid for the life of the process.
InertiaVector* KeepInertia(const InertiaVector& inertia);

}  // namespace physics
