// Contact records made inside the world's step, kept oldest first and read newest first.
#include "engine/physics/contacts.h"

#include "engine/physics/newton/body.h"
#include "engine/physics/newton/contact.h"

namespace physics {

namespace {

// EnableMaterialPairFeedback stores the collector's address as the pair's user data; this reads it
// back.
CollisionCollector& CollectorOf(const newton::Material& material) {
    return *static_cast<CollisionCollector*>(material.GetMaterialPairUserData());
}

}  // namespace

int CollisionCollector::Begin(newton::Material& material, newton::Body& first, newton::Body& second) {
    CollisionCollector& collector = CollectorOf(material);
    // Process tags every record with the bodies stored here, so records always name the pair from
    // the latest Begin.
    collector.first_ = static_cast<Body*>(first.GetUserData());
    collector.second_ = static_cast<Body*>(second.GetUserData());
    // All three callbacks here return 1 and keep every contact.
    return 1;
}

int CollisionCollector::Process(newton::Material& material, const newton::Contact& contact) {
    CollisionCollector& collector = CollectorOf(material);
    Ogre::Vector3 position, normal;
    material.GetContactPositionAndNormal(position, normal);
    collector.records_.push_back(ContactRecord{position.x, position.y, position.z, normal.x, normal.y, normal.z,
                                   collector.first_, collector.second_,
                                   material.GetContactNormalSpeed(contact)});
    return 1;
}

void CollisionCollector::End(newton::Material&) {}

ContactRecord* CollisionCollector::Get(int position) {
    if (position < 1 || position > Count()) return nullptr;
    // With Count() 5, position 1 reads index 4 (the newest) and position 5 reads index 0 (the
    // oldest).
    return &records_[records_.size() - static_cast<std::size_t>(position)];
}

}  // namespace physics
