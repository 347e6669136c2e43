// The Newton-shaped physics world over Bullet: bodies, stepping, bounds, material groups with
// their contact callbacks, and ray casts with a filter.
#pragma once

#include <OgreVector.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/newton/body.h"
#include "engine/physics/newton/contact.h"

namespace newton {

class Collision;
class SteppingWorld;

// What a ray cast's filter learns of one body that the segment crosses. The parameter runs from 0
// at the start of the segment to 1 at its end.
struct RayHit {
    Body* body = nullptr;
    float parameter = 0.0f;
    Ogre::Vector3 normal = Ogre::Vector3::ZERO;
    int collisionID = 0;
};

// Answers how far along the segment later hits are still wanted: above 1 keeps every hit coming.
using RayFilter = std::function<float(const RayHit& hit)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One step of exactly `timeStep` seconds: force callbacks, collisions with their contact
    // callbacks, solving, then transform callbacks.
    void Update(float timeStep);
    // Bodies that lie wholly outside the box are frozen; the world is unbounded until this is called.
    void SetSize(const Ogre::Vector3& minimum, const Ogre::Vector3& maximum);

    // A new static body (mass 0) made from the collision, which must outlive it.
    Body& CreateBody(const Collision& collision);
    // Runs the body's destructor callback, then removes it.
    void DestroyBody(Body& body);
    void ForEachBody(const std::function<void(Body&)>& visit) const;
    int BodyCount() const { return static_cast<int>(bodies_.size()); }

    int MaterialGetDefaultGroupID() const { return 0; }
    int MaterialCreateGroupID() { return ++lastGroupID_; }
    // Contacts between bodies of the two groups (in either order) go through the callbacks.
    void MaterialSetCollisionCallback(int groupA, int groupB, void* userData, ContactBegin begin,
                                      ContactProcess process, ContactEnd end);

    // Reports every body the segment from `start` to `end` crosses, as far as the filter wants.
    void RayCast(const Ogre::Vector3& start, const Ogre::Vector3& end, const RayFilter& filter) const;

    // Keeps Bullet's broadphase in step with a body placed by hand.
    void Moved(Body& body);
    // Bodies change Bullet's collision groups when they turn static or dynamic.
    void Readd(Body& body);
    void ReportContacts();

private:
    struct ContactCallbacks {
        void* userData;
        ContactBegin begin;
        ContactProcess process;
        ContactEnd end;
    };
    static long long PairKey(int groupA, int groupB);
    void GatherForces(float timeStep);

    std::unique_ptr<SteppingWorld> dynamics_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::unordered_map<long long, ContactCallbacks> contactCallbacks_;
    int lastGroupID_ = 0;
    bool bounded_ = false;
    Ogre::Vector3 minimum_;
    Ogre::Vector3 maximum_;
};

}  // namespace newton
