// Physics materials (Newton material groups) and the pairs whose contacts are collected.
#pragma once

namespace physics {

struct Body;
class CollisionCollector;
struct PhysicsWorld;

struct Material {
    int groupID = 0;
    PhysicsWorld* world = nullptr;
};

// Making a pair changes nothing in the world until its feedback is enabled.
struct MaterialPair {
    const Material* first = nullptr;
    const Material* second = nullptr;
    PhysicsWorld* world = nullptr;
};

Material& CreateMaterial(PhysicsWorld& world);
MaterialPair& CreateMaterialPair(PhysicsWorld& world, const Material& first, const Material& second);
void SetBodyMaterial(Body& body, const Material& material);
// From now on every contact point between bodies of the pair's two materials goes to the collector.
void EnableMaterialPairFeedback(const MaterialPair& pair, CollisionCollector& collector);

}  // namespace physics
