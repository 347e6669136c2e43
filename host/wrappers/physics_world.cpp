// The physics world, shapes, inertias and materials through the binding slots.
#include "host/wrappers/physics_world.h"

#include "host/binding/engine_binding.h"
#include "host/scene/camera.h"
#include "host/scene/node.h"

namespace host {

namespace {
// Shorthand for the engine's bound functions used by every wrapper in this file.
binding::EngineFunctions& engine() { return binding::Engine(); }
}  // namespace

// The physics world starts with the camera's live handle at the time of the call.
void PhysicsWorld::Init(const Camera& camera) { engine().InitPhysics(camera.LiveHandle()); }

void PhysicsWorld::Update(float step) { engine().UpdatePhysics(step); }

void PhysicsWorld::WorldSize(float minX, float minY, float minZ, float maxX, float maxY, float maxZ) {
    engine().WorldSize(minX, minY, minZ, maxX, maxY, maxZ);
}

CollisionShape CollisionShape::Cube(float x, float y, float z) {
    // Each shape only wraps the engine handle; copies share it and nothing here releases it.
    return CollisionShape(engine().CollisionCube(x, y, z));
}

CollisionShape CollisionShape::Cylinder(float radius, float height) {
    return CollisionShape(engine().CollisionCylinder(radius, height));
}

CollisionShape CollisionShape::Hull(const Node& node) {
    // The node's live handle is read when the shape is made.
    return CollisionShape(engine().CollisionHull(node.LiveHandle()));
}

CollisionShape CollisionShape::Static(const Node& node, std::int32_t optimise) {
    // The optimise flag goes to the engine unchanged.
    return CollisionShape(engine().CollisionStatic(node.LiveHandle(), optimise));
}

Inertia Inertia::Cube(float mass, float x, float y, float z) {
    // The mass is kept beside the engine's vector so that Body::SetMass can send both.
    return Inertia(mass, engine().InertiaCube(mass, x, y, z));
}

Inertia Inertia::Cylinder(float mass, float radius, float height) {
    return Inertia(mass, engine().InertiaCylinder(mass, radius, height));
}

Material Material::Create() { return Material(engine().CreateMaterial()); }

MaterialPair MaterialPair::Create(const Material& a, const Material& b) {
    // The pair keeps copies of both materials along with the engine's pair handle.
    return MaterialPair(a, b, engine().CreateMaterialPair(a.Handle(), b.Handle()));
}

// This is what lets contacts between the two materials reach Contacts::Collect.
void MaterialPair::EnableFeedback() const { engine().EnableMaterialPairFeedback(handle_); }

}  // namespace host
