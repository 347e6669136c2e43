// Gravity and the queue callback, as a body's force-and-torque callback calls them in each step.
#include "engine/physics/force_callbacks.h"

#include "engine/physics/bodies.h"
#include "engine/physics/force_queue.h"
#include "engine/physics/newton/body.h"

namespace physics {

void GravityCallback(Body& body) {
    body.newtonBody->AddForce(kGravity * body.newtonBody->GetMassMatrix().mass);
}

void QueueCallback(Body& body) {
    GravityCallback(body);
    ForceQueue().ApplyTo(body, *body.newtonBody);
}

}  // namespace physics
