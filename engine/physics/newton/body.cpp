// Bodies over Bullet rigid bodies: Newton's origin-based matrix over Bullet's centre-of-mass frame,
// forces gathered in the layer and handed to Bullet once a step.
#include "engine/physics/newton/body.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cmath>

#include "engine/physics/newton/collision.h"
#include "engine/physics/newton/world.h"
#include "platform/runtime_error.h"

namespace newton {

namespace {

btVector3 ToBullet(const Ogre::Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}

Ogre::Vector3 ToOgre(const btVector3& v) {
    return Ogre::Vector3(v.x(), v.y(), v.z());
}

btTransform Pose(const Ogre::Quaternion& orientation, const Ogre::Vector3& position) {
    // Ogre stores quaternions as w, x, y, z while Bullet's constructor takes x, y, z, w; the
    // components are reordered here, and GetOrientation reorders them back.
    return btTransform(btQuaternion(orientation.x, orientation.y, orientation.z, orientation.w), ToBullet(position));
}

btTransform Shift(const Ogre::Vector3& offset) {
    return btTransform(btQuaternion::getIdentity(), ToBullet(offset));
}

// The share of a velocity that damping leaves after `timeStep` seconds.
float Kept(float damping, float timeStep) {
    // The result compounds per second regardless of step length. For example, damping 0.1 at a
    // step of 1/60 keeps 0.9^(1/60) ≈ 0.99825 per step, and 60 such steps keep 0.9. A damping of 1
    // keeps 0, so the velocity stops at once.
    return std::pow(1.0f - damping, timeStep);
}

void RequireFraction(float damping, const char* what) {
    // The negated test also rejects NaN, which fails both comparisons.
    if (!(damping >= 0.0f && damping <= 1.0f)) {
        throw platform::RuntimeError(std::string(what) + " damping must lie between 0 and 1");
    }
}

}  // namespace

Body::Body(World& world, const Collision& collision) : world_(world), collision_(collision) {
    // A mass of 0 and no motion state make the body static in Bullet until SetMassMatrix gives it
    // a mass.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &collision.Shape(), btVector3(0, 0, 0));
    rigid_ = std::make_unique<btRigidBody>(info);
    rigid_->setUserPointer(this);
    // Seeding the reported pose with the start pose means the first ReportMove fires only if the
    // body has actually moved.
    reportedOrientation_ = GetOrientation();
    reportedPosition_ = GetPosition();
}

Body::~Body() = default;

void Body::SetMassMatrix(float mass, const Ogre::Vector3& inertia) {
    // Written as a negated test so that NaN is rejected along with negative masses.
    if (!(mass >= 0.0f)) throw platform::RuntimeError("a body's mass cannot be negative");
    if (mass > 0.0f && collision_.IsStatic()) throw platform::RuntimeError("a body of a static mesh cannot be given a mass");
    massMatrix_ = MassMatrix{mass, inertia};
    rigid_->setMassProps(mass, ToBullet(inertia));
    // Recomputes the world-frame inverse inertia from the new mass properties and the current
    // orientation.
    rigid_->updateInertiaTensor();
    // Bullet files static and moving bodies in different collision groups when they enter the world.
    Readd();
    // Re-applies the activation state that SetAutoFreeze chose, after the body has gone back into
    // the world.
    SetAutoFreeze(autoFreeze_);
}

void Body::SetCentreOfMass(const Ogre::Vector3& centre) {
    // The pose must be read before centreOfMass_ changes, because GetPosition undoes the old
    // offset. The body's origin then stays where it was.
    Ogre::Quaternion orientation = GetOrientation();
    Ogre::Vector3 position = GetPosition();
    centreOfMass_ = centre;
    offsetShape_.reset();
    btCollisionShape* shape = &collision_.Shape();
    // For example, with a centre of (0, 1, 0), Bullet's frame moves up by 1 while the shape is
    // shifted down by 1, so the geometry does not move. A zero centre uses the collision's own
    // shape with no compound.
    if (centre != Ogre::Vector3::ZERO) {
        // Bullet turns bodies about their frame's origin, so the shape moves against the centre.
        offsetShape_ = std::make_unique<btCompoundShape>(false, 1);
        offsetShape_->addChildShape(Shift(-centre), shape);
        shape = offsetShape_.get();
    }
    rigid_->setCollisionShape(shape);
    rigid_->setWorldTransform(Pose(orientation, position) * Shift(centreOfMass_));
    // The interpolation transform is set to match, so that interpolation does not blend from the
    // old frame.
    rigid_->setInterpolationWorldTransform(rigid_->getWorldTransform());
    // Re-adding the body rebuilds its broadphase entry around the new shape.
    Readd();
}

void Body::AddImpulse(const Ogre::Vector3& velocityChange, const Ogre::Vector3& point) {
    // Static bodies, whose inverse mass is 0, ignore impulses.
    if (rigid_->getInvMass() == 0.0f) return;
    btVector3 arm = ToBullet(point) - rigid_->getCenterOfMassPosition();
    // Velocity change at the point per unit impulse: 1/m - [r] I^-1 [r]; the impulse inverts it.
    btMatrix3x3 cross(0, -arm.z(), arm.y(), arm.z(), 0, -arm.x(), -arm.y(), arm.x(), 0);
    btMatrix3x3 perImpulse = cross * rigid_->getInvInertiaTensorWorld() * cross;
    // This is the 3×3 response K = (1/m)·I − [r]·I⁻¹·[r], and the impulse solves K·j = Δv. For
    // example, with an arm of zero the cross matrix vanishes, K = I/m, and j = m·Δv.
    btMatrix3x3 response = btMatrix3x3::getIdentity().scaled(btVector3(1, 1, 1) * rigid_->getInvMass()) - perImpulse;
    btVector3 impulse = response.determinant() != 0.0f ? response.inverse() * ToBullet(velocityChange)
                                                       : ToBullet(velocityChange) / rigid_->getInvMass();
    rigid_->applyImpulse(impulse, arm);
    // Activating the body wakes it if it was asleep, so the new velocity takes effect.
    rigid_->activate(true);
}

void Body::SetVelocity(const Ogre::Vector3& velocity) {
    rigid_->setLinearVelocity(ToBullet(velocity));
    rigid_->activate(true);
}

Ogre::Vector3 Body::GetVelocity() const {
    return ToOgre(rigid_->getLinearVelocity());
}

Ogre::Vector3 Body::GetOmega() const {
    return ToOgre(rigid_->getAngularVelocity());
}

void Body::SetLinearDamping(float damping) {
    RequireFraction(damping, "linear");
    linearDamping_ = damping;
}

void Body::SetAngularDamping(const Ogre::Vector3& damping) {
    for (float axis : {damping.x, damping.y, damping.z}) RequireFraction(axis, "angular");
    angularDamping_ = damping;
}

void Body::SetAutoFreeze(bool autoFreeze) {
    autoFreeze_ = autoFreeze;
    // While the body is parked outside the bounds, the flag is only stored; KeepInside applies it
    // when the body comes back.
    if (outside_) return;
    // ACTIVE_TAG lets Bullet put the body to sleep when it comes to rest; DISABLE_DEACTIVATION
    // keeps it awake.
    rigid_->forceActivationState(autoFreeze ? ACTIVE_TAG : DISABLE_DEACTIVATION);
}

void Body::SetContinuousCollisionMode(bool on) {
    btVector3 centre;
    btScalar radius = 0.0f;
    rigid_->getCollisionShape()->getBoundingSphere(centre, radius);
    // The thresholds are taken from the bounding sphere of the current shape, including any
    // centre-of-mass compound, so they do not follow later shape changes. For example, a radius of
    // 2 gives a motion threshold of 1 and a swept radius of 0.4.
    rigid_->setCcdMotionThreshold(on ? radius * 0.5f : 0.0f);
    rigid_->setCcdSweptSphereRadius(on ? radius * 0.2f : 0.0f);
}

void Body::SetMatrix(const Ogre::Quaternion& orientation, const Ogre::Vector3& position) {
    // Bullet's frame sits at the centre of mass, which is the origin pose shifted by centreOfMass_
    // in the body's own frame.
    rigid_->setWorldTransform(Pose(orientation, position) * Shift(centreOfMass_));
    rigid_->setInterpolationWorldTransform(rigid_->getWorldTransform());
    rigid_->activate(true);
    reportedOrientation_ = GetOrientation();
    reportedPosition_ = GetPosition();
    // The world refreshes this body's bounding box, so ray casts made before the next step find it
    // at its new place.
    world_.Moved(*this);
}

Ogre::Quaternion Body::GetOrientation() const {
    btQuaternion rotation = rigid_->getWorldTransform().getRotation();
    return Ogre::Quaternion(rotation.w(), rotation.x(), rotation.y(), rotation.z());
}

Ogre::Vector3 Body::GetPosition() const {
    // Undoes the centre-of-mass shift, so the position returned is that of the body's origin.
    return ToOgre((rigid_->getWorldTransform() * Shift(-centreOfMass_)).getOrigin());
}

void Body::GatherForces(float timeStep) {
    force_ = Ogre::Vector3::ZERO;
    torque_ = Ogre::Vector3::ZERO;
    // Forces from the last step are dropped, so only what the callback adds in this step counts.
    rigid_->clearForces();
    // Static and sleeping bodies neither run their callback nor get damped.
    if (rigid_->getInvMass() == 0.0f || !rigid_->isActive()) return;
    if (forceCallback_ != nullptr) forceCallback_(*this);
    rigid_->applyCentralForce(ToBullet(force_));
    rigid_->applyTorque(ToBullet(torque_));
    // Damping scales the velocity before Bullet integrates this step.
    rigid_->setLinearVelocity(rigid_->getLinearVelocity() * Kept(linearDamping_, timeStep));
    const btMatrix3x3& axes = rigid_->getWorldTransform().getBasis();
    // The transpose of the rotation is its inverse, so this expresses the spin about the body's
    // own axes. Each axis then gets its own damping factor before the spin is rotated back to
    // world axes.
    btVector3 spin = axes.transpose() * rigid_->getAngularVelocity();
    spin *= btVector3(Kept(angularDamping_.x, timeStep), Kept(angularDamping_.y, timeStep),
                      Kept(angularDamping_.z, timeStep));
    rigid_->setAngularVelocity(axes * spin);
}

void Body::ReportMove() {
    Ogre::Quaternion orientation = GetOrientation();
    Ogre::Vector3 position = GetPosition();
    // The callback fires only when the pose has changed exactly, compared against the last pose
    // reported.
    if (orientation == reportedOrientation_ && position == reportedPosition_) return;
    reportedOrientation_ = orientation;
    reportedPosition_ = position;
    if (transformCallback_ != nullptr) transformCallback_(*this, orientation, position);
}

void Body::KeepInside(const Ogre::Vector3& minimum, const Ogre::Vector3& maximum) {
    if (rigid_->getInvMass() == 0.0f) return;
    btVector3 low, high;
    rigid_->getAabb(low, high);
    // This is a bounding-box overlap test, so a body counts as inside while any part of its box
    // touches the bounds.
    bool inside = low.x() <= maximum.x && low.y() <= maximum.y && low.z() <= maximum.z && high.x() >= minimum.x &&
                  high.y() >= minimum.y && high.z() >= minimum.z;
    // Nothing is done unless the inside/outside state has changed since the last check.
    if (inside == !outside_) return;
    outside_ = !inside;
    if (outside_) {
        rigid_->setLinearVelocity(btVector3(0, 0, 0));
        rigid_->setAngularVelocity(btVector3(0, 0, 0));
        // A body outside the bounds is stopped and dropped from simulation; coming back inside
        // restores the activation state chosen by SetAutoFreeze.
        rigid_->forceActivationState(DISABLE_SIMULATION);
    } else {
        SetAutoFreeze(autoFreeze_);
    }
}

void Body::Readd() {
    world_.Readd(*this);
}

}  // namespace newton
