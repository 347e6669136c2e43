// Materials as Newton material groups; enabled pairs report their contacts to the collector.
#include "engine/physics/materials.h"

#include "engine/physics/bodies.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics_world.h"

namespace physics {

Material& CreateMaterial(PhysicsWorld& world) {
    // The Newton world hands out the group ID, and the world keeps the record.
    return world.materials.emplace_back(Material{world.newtonWorld.MaterialCreateGroupID(), &world});
}

MaterialPair& CreateMaterialPair(PhysicsWorld& world, const Material& first, const Material& second) {
    // The pair holds pointers to both materials, so they must outlive it.
    return world.materialPairs.emplace_back(MaterialPair{&first, &second, &world});
}

void SetBodyMaterial(Body& body, const Material& material) {
    body.material = &material;
    // The record and the Newton body's group are set together so that they agree.
    body.newtonBody->SetMaterialGroupID(material.groupID);
}

void EnableMaterialPairFeedback(const MaterialPair& pair, CollisionCollector& collector) {
    // The collector's address becomes the pair's user data, so the collector must outlive every
    // contact of the pair.
    pair.world->newtonWorld.MaterialSetCollisionCallback(pair.first->groupID, pair.second->groupID, &collector,
                                                         CollisionCollector::Begin, CollisionCollector::Process,
                                                         CollisionCollector::End);
}

}  // namespace physics
