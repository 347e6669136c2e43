// The world over Bullet's discrete dynamics world: forces before each step, contact callbacks
// between collision detection and the solver, moves reported after.
#include "engine/physics/newton/world.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <utility>

#include "engine/physics/newton/collision.h"

namespace newton {

namespace {

Body& BodyOf(const btCollisionObject* object) {
    // The user pointer is the Body that the Body constructor stored there.
    return *static_cast<Body*>(object->getUserPointer());
}

Ogre::Vector3 ToOgre(const btVector3& v) {
    return Ogre::Vector3(v.x(), v.y(), v.z());
}

// Hands every body the segment crosses to the filter, whose answer bounds the hits still wanted.
class FilteredRay : public btCollisionWorld::RayResultCallback {
public:
    explicit FilteredRay(const RayFilter& filter) : filter_(filter) {
        // Level geometry stops rays only from the side its faces look to, like Newton's.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        // Bullet passes the normal in the local-normal field either way; it is rotated into world
        // axes only when it is not already in them.
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Only triangle meshes report a triangle index; other shapes give −1, which CollisionID
        // turns into 0.
        int part = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        Body& body = BodyOf(object);
        RayHit hit{&body, result.m_hitFraction, ToOgre(normal.normalized()), body.GetCollision().CollisionID(part)};
        m_collisionObject = object;
        // The filter's answer becomes the closest hit fraction, and Bullet then reports no hit
        // beyond it. Returning 1 keeps every hit, the hit's own fraction keeps only nearer ones,
        // and 0 ends the search.
        m_closestHitFraction = filter_(hit);
        return m_closestHitFraction;
    }

private:
    const RayFilter& filter_;
};

// How fast the two bodies close in along the normal at the contact point.
float ApproachSpeed(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    const auto* first = static_cast<const btRigidBody*>(manifold.getBody0());
    const auto* second = static_cast<const btRigidBody*>(manifold.getBody1());
    btVector3 firstVelocity = first->getVelocityInLocalPoint(point.getPositionWorldOnA() - first->getCenterOfMassPosition());
    btVector3 secondVelocity = second->getVelocityInLocalPoint(point.getPositionWorldOnB() - second->getCenterOfMassPosition());
    // This is the velocity of the second body relative to the first, along a normal that points
    // from the second body to the first. For example, if the first body moves at speed v towards a
    // resting second body, the result is +v; bodies moving apart give a negative value.
    return (secondVelocity - firstVelocity).dot(point.m_normalWorldOnB);
}

}  // namespace

// Bullet's parts, made before the dynamics world that borrows them.
struct BulletParts {
    // BulletParts is a base listed before the dynamics world, so its parts are built before that
    // world and destroyed after it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

class SteppingWorld : private BulletParts, public btDiscreteDynamicsWorld {
public:
    explicit SteppingWorld(World& owner)
        : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration), owner_(owner) {}

protected:
    // The contacts are complete here and the solver has not yet changed any velocity.
    void solveConstraints(btContactSolverInfo& solverInfo) override {
        // Runs the pair callbacks, so ignored points are removed before the solver sees them.
        owner_.ReportContacts();
        btDiscreteDynamicsWorld::solveConstraints(solverInfo);
    }

private:
    World& owner_;
};

World::World() : dynamics_(std::make_unique<SteppingWorld>(*this)) {
    // Every force comes from the bodies' callbacks, gravity included.
    dynamics_->setGravity(btVector3(0, 0, 0));
    // The last argument marks this as a pre-tick callback, so forces are gathered before every
    // internal step. The World pointer travels as the world's user info.
    dynamics_->setInternalTickCallback(
        [](btDynamicsWorld* world, btScalar timeStep) {
            static_cast<World*>(world->getWorldUserInfo())->GatherForces(timeStep);
        },
        this, true);
}

World::~World() {
    while (!bodies_.empty()) DestroyBody(*bodies_.back());
}

void World::Update(float timeStep) {
    // A zero, negative or NaN step does nothing.
    if (!(timeStep > 0.0f)) return;
    if (bounded_) {
        for (auto& body : bodies_) body->KeepInside(minimum_, maximum_);
    }
    // No sub-steps: one update is exactly one step of the given length.
    dynamics_->stepSimulation(timeStep, 0, timeStep);
    for (auto& body : bodies_) body->ReportMove();
}

void World::SetSize(const Ogre::Vector3& minimum, const Ogre::Vector3& maximum) {
    bounded_ = true;
    minimum_ = minimum;
    maximum_ = maximum;
}

Body& World::CreateBody(const Collision& collision) {
    // The bodies are held through pointers, so a Body's address stays the same as the list grows.
    Body& body = *bodies_.emplace_back(std::make_unique<Body>(*this, collision));
    dynamics_->addRigidBody(&body.Rigid());
    return body;
}

void World::DestroyBody(Body& body) {
    // The destructor callback runs while the body is still in the world.
    if (body.Destructor() != nullptr) body.Destructor()(body);
    dynamics_->removeRigidBody(&body.Rigid());
    auto place = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& kept) { return kept.get() == &body; });
    bodies_.erase(place);
}

void World::ForEachBody(const std::function<void(Body&)>& visit) const {
    for (const auto& body : bodies_) visit(*body);
}

long long World::PairKey(int groupA, int groupB) {
    auto [low, high] = std::minmax(groupA, groupB);
    // The smaller group goes in the high 32 bits and the larger in the low 32 bits, so (5, 2) and
    // (2, 5) share the key (2 << 32) | 5. The cast to unsigned stops a negative group from filling
    // the high bits.
    return (static_cast<long long>(low) << 32) | static_cast<unsigned>(high);
}

void World::MaterialSetCollisionCallback(int groupA, int groupB, void* userData, ContactBegin begin,
                                         ContactProcess process, ContactEnd end) {
    // Setting the callbacks again for the same two groups, in either order, replaces the earlier
    // ones.
    contactCallbacks_[PairKey(groupA, groupB)] = ContactCallbacks{userData, begin, process, end};
}

void World::RayCast(const Ogre::Vector3& start, const Ogre::Vector3& end, const RayFilter& filter) const {
    // Refreshing the bounding boxes means bodies moved since the last step are found where they
    // are now.
    dynamics_->updateAabbs();
    FilteredRay ray(filter);
    dynamics_->rayTest(btVector3(start.x, start.y, start.z), btVector3(end.x, end.y, end.z), ray);
}

void World::Moved(Body& body) {
    dynamics_->updateSingleAabb(&body.Rigid());
}

void World::Readd(Body& body) {
    // Removing the body and adding it again files it anew, with its current mass and shape.
    dynamics_->removeRigidBody(&body.Rigid());
    dynamics_->addRigidBody(&body.Rigid());
}

void World::GatherForces(float timeStep) {
    for (auto& body : bodies_) body->GatherForces(timeStep);
}

void World::ReportContacts() {
    if (contactCallbacks_.empty()) return;
    btDispatcher& dispatcher = *dynamics_->getDispatcher();
    std::vector<int> ignored;
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        if (manifold.getNumContacts() == 0) continue;
        Body& first = BodyOf(manifold.getBody0());
        Body& second = BodyOf(manifold.getBody1());
        // The first and second bodies follow Bullet's order within the manifold.
        auto callbacks = contactCallbacks_.find(PairKey(first.GetMaterialGroupID(), second.GetMaterialGroupID()));
        if (callbacks == contactCallbacks_.end()) continue;
        const ContactCallbacks& pair = callbacks->second;
        Material material(pair.userData);
        if (pair.begin(material, first, second) == 0) {
            // Clearing the manifold leaves the solver no contact between the two bodies in this
            // step, and end is not called.
            manifold.clearManifold();
            continue;
        }
        ignored.clear();
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            const btManifoldPoint& bulletPoint = manifold.getContactPoint(point);
            // The position is the midpoint of the two bodies' witness points.
            Contact contact{ToOgre((bulletPoint.getPositionWorldOnA() + bulletPoint.getPositionWorldOnB()) * 0.5f),
                            ToOgre(bulletPoint.m_normalWorldOnB), ApproachSpeed(manifold, bulletPoint)};
            // The contact stays visible through the material only while process runs.
            material.SetContact(&contact);
            if (pair.process(material, contact) == 0) ignored.push_back(point);
            material.SetContact(nullptr);
        }
        // Removing the points from the back keeps the indices still to be removed valid, as
        // removing a point moves the last one into its slot.
        for (auto point = ignored.rbegin(); point != ignored.rend(); ++point) manifold.removeContactPoint(*point);
        // end runs even when every point has been ignored.
        pair.end(material);
    }
}

}  // namespace newton
