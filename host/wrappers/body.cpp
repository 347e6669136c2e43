// Body operations through the binding slots.
#include "host/wrappers/body.h"

#include <cstdio>
#include <cstdlib>

#include "host/binding/engine_binding.h"
#include "host/binding/host_globals.h"
#include "host/scene/node.h"
#include "host/wrappers/body_map.h"

namespace host {

namespace {
// Shorthand for the engine's table of bound functions, which every Body method calls through.
binding::EngineFunctions& engine() { return binding::Engine(); }
}  // namespace

Body& Body::Create(const CollisionShape& shape, std::any tag) {
    // Kept for the life of the process, also when the map already holds a body under the same handle.
    Body* body = binding::Globals().allBodies.emplace_back(new Body());
    body->handle_ = engine().CreateBody(shape.Handle());
    // Create calls the gravity hook on each new body, which is what makes a created body fall
    // under gravity.
    engine().BodyGravity(body->handle_);
    body->tag_ = std::move(tag);
    // InsertBody keeps the first body filed under a handle, so a repeated handle leaves FindBody,
    // and therefore contacts and picks, naming the earlier body.
    InsertBody(body->handle_, body);
    return *body;
}

void Body::UseGravity() { engine().BodyGravity(handle_); }
void Body::UseForceQueue() { engine().SetForceAndTorqueHook(handle_); }

void Body::SetMaterial(const Material& material) {
    engine().BodyMaterial(handle_, material.Handle());
    // A copy is kept so that BodyMaterial reports the material that was last set.
    material_ = material;
}

// Sends the mass together with the engine's own inertia vector held by the Inertia.
void Body::SetMass(const Inertia& inertia) { engine().BodyMass(handle_, inertia.Mass(), inertia.Address()); }
void Body::MassCentre(float x, float y, float z) { engine().MassCentre(handle_, x, y, z); }
void Body::AddForce(float x, float y, float z) { engine().AddForce(handle_, x, y, z); }
void Body::SetForce(float x, float y, float z) { engine().SetForce(handle_, x, y, z); }
void Body::AddTorque(float x, float y, float z) { engine().AddTorque(handle_, x, y, z); }
void Body::SetTorque(float x, float y, float z) { engine().SetTorque(handle_, x, y, z); }
void Body::SetVelocity(float x, float y, float z) { engine().SetVelocity(handle_, x, y, z); }

void Body::AddImpulse(float pointX, float pointY, float pointZ, float x, float y, float z) {
    engine().AddImpulse(handle_, pointX, pointY, pointZ, x, y, z);
}

void Body::LinearDamp(float value) { engine().LinearDamp(handle_, value); }
void Body::AngularDamp(float x, float y, float z) { engine().AngularDamp(handle_, x, y, z); }
float Body::GetLinearDamp() const { return engine().GetLinearDamp(handle_); }
float Body::GetAngularX() const { return engine().GetAngularX(handle_); }
float Body::GetAngularY() const { return engine().GetAngularY(handle_); }
float Body::GetAngularZ() const { return engine().GetAngularZ(handle_); }

void Body::AttachTo(const std::shared_ptr<Node>& node) {
    engine().AttachToNode(handle_, node->LiveHandle());
    node_ = node;
    // The handle is stored at attach time; the later rotate and place calls look up the world
    // orientation through this stored handle.
    nodeHandle_ = node->LiveHandle();
}

Node& Body::RequireNode(const char* operation) const {
    if (!node_) {
        // The program ends here as it always has (status 0), but says why.
        std::fprintf(stderr, "Body.%s: the body has no attached node (call AttachTo first)\n", operation);
        // Exits with status 0 after the message, so callers never see a null node.
        std::exit(0);
    }
    return *node_;
}

void Body::RotateAndPlace(float a, float b, float c, float x, float y, float z) {
    Node& node = RequireNode("RotateAndPlace");
    // A freed node leaves the body untouched and skips the rotation too.
    if (node.Freed()) return;
    node.RotateLocal(a, b, c);
    // The node is rotated first, so the world quaternion read here already carries the rotation
    // that the body then takes at the given position.
    engine().PositionRotateBody(handle_, engine().NodeQuatWorld(nodeHandle_), x, y, z);
}

void Body::RotateInPlace(float a, float b, float c) {
    Node& node = RequireNode("RotateInPlace");
    if (node.Freed()) return;
    node.RotateLocal(a, b, c);
    QuaternionRecord* orientation = engine().NodeQuatWorld(nodeHandle_);
    // The body keeps the node's current position and takes only the new orientation.
    float x = node.X(), y = node.Y(), z = node.Z();
    engine().PositionRotateBody(handle_, orientation, x, y, z);
}

void Body::Place(float x, float y, float z) {
    if (RequireNode("Place").Freed()) return;
    engine().PositionRotateBody(handle_, engine().NodeQuatWorld(nodeHandle_), x, y, z);
}

// The position is read from the attached node, not from the engine body, and no Freed check is
// made.
float Body::X() const { return RequireNode("X").X(); }
float Body::Y() const { return RequireNode("Y").Y(); }
float Body::Z() const { return RequireNode("Z").Z(); }

}  // namespace host
