// Reading the engine's contact collector into host contacts.
#include "host/wrappers/contacts.h"

#include <cstdint>

#include "host/binding/engine_binding.h"
#include "host/wrappers/body_map.h"

namespace host {

std::optional<std::vector<Contact>> Contacts::Collect() {
    binding::EngineFunctions& engine = binding::Engine();
    std::int32_t count = engine.CollisionsCount();
    // A zero count gives none; a negative count skips the loop and gives an empty list.
    if (count == 0) return std::nullopt;
    std::vector<Contact> contacts;
    // The guard keeps a negative count from turning into a huge reservation.
    contacts.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    // Positions count from 1, the newest first.
    for (std::int32_t position = 1; position <= count; ++position) {
        // Each position yields an engine record handle that the accessors below read.
        EngineHandle record = engine.CollisionGet(position);
        Contact contact;
        contact.x_ = engine.CollisionX(record);
        contact.y_ = engine.CollisionY(record);
        contact.z_ = engine.CollisionZ(record);
        contact.nx_ = engine.CollisionNx(record);
        contact.ny_ = engine.CollisionNy(record);
        contact.nz_ = engine.CollisionNz(record);
        contact.speed_ = engine.CollisionSpeed(record);
        // Indices 0 and 1 name the two bodies; FindBody gives nullptr for a handle that is not in
        // the body map.
        contact.bodyA_ = FindBody(engine.CollisionBody(record, 0));
        contact.bodyB_ = FindBody(engine.CollisionBody(record, 1));
        contacts.push_back(contact);
    }
    return contacts;
}

// Collect never clears the collector itself; clearing happens only here.
void Contacts::Reset() { binding::Engine().CollisionReset(); }

}  // namespace host
