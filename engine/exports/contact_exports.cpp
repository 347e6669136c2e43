// Exports of physics materials and of the collected contact records.
#include "engine/exports/door.h"
#include "engine/exports/live_objects.h"
#include "engine/physics/bodies.h"
#include "engine/physics/contacts.h"
#include "engine/physics/materials.h"
#include "engine/physics/physics_world.h"
#include "quillon.h"

using exports::ContactOf;
using exports::GiveOut;
using exports::Guarded;
using exports::MaterialOf;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

// The material is made in the required physics world and recorded as a plain handle, with no death
// listener.
EngineHandle CreateMaterial(void) {
    return Guarded(__func__, [] { return GiveOut(&physics::CreateMaterial(physics::RequireWorld())); });
}

// Both material handles are checked by kind before the pair is made. Either bad handle raises, and
// the export answers 0.
EngineHandle CreateMaterialPair(EngineHandle first, EngineHandle second) {
    return Guarded(__func__, [=] {
        return GiveOut(&physics::CreateMaterialPair(physics::RequireWorld(), MaterialOf(first), MaterialOf(second)));
    });
}

void BodyMaterial(EngineHandle body, EngineHandle material) {
    Guarded(__func__, [=] { physics::SetBodyMaterial(exports::BodyOf(body), MaterialOf(material)); });
}

// Routes the pair's contacts to the collector, which must exist. CollisionsCount and CollisionGet
// read the records it keeps.
void EnableMaterialPairFeedback(EngineHandle pair) {
    Guarded(__func__, [=] {
        physics::EnableMaterialPairFeedback(exports::MaterialPairOf(pair), physics::RequireCollector());
    });
}

// 0 when there is no collector, the same as an empty one.
int32_t CollisionsCount(void) {
    return Guarded(__func__, [] { return physics::RequireCollector().Count(); });
}

// Positions count from 1, as CollisionReset walks them. Each call records the contact's handle.
EngineHandle CollisionGet(int32_t position) {
    return Guarded(__func__, [=] { return GiveOut(physics::RequireCollector().Get(position)); });
}

void CollisionReset(void) {
    Guarded(__func__, [] {
        physics::CollisionCollector& collector = physics::RequireCollector();
        // Forgets the handle of each record at positions 1 through Count, for example 1, 2 and 3
        // for three records. This happens before Reset, so no handle outlives its record.
        for (int position = 1; position <= collector.Count(); ++position) exports::Forget(collector.Get(position));
        collector.Reset();
    });
}

// Each field read answers 0 for a bad handle, which cannot be told apart from a real zero
// coordinate.
float CollisionX(EngineHandle contact) {
    return Guarded(__func__, [=] { return ContactOf(contact).x; });
}

float CollisionY(EngineHandle contact) {
    return Guarded(__func__, [=] { return ContactOf(contact).y; });
}

float CollisionZ(EngineHandle contact) {
    return Guarded(__func__, [=] { return ContactOf(contact).z; });
}

float CollisionNx(EngineHandle contact) {
    return Guarded(__func__, [=] { return ContactOf(contact).nx; });
}

float CollisionNy(EngineHandle contact) {
    return Guarded(__func__, [=] { return ContactOf(contact).ny; });
}

float CollisionNz(EngineHandle contact) {
    return Guarded(__func__, [=] { return ContactOf(contact).nz; });
}

float CollisionSpeed(EngineHandle contact) {
    return Guarded(__func__, [=] { return ContactOf(contact).speed; });
}

// which 0 picks body0 and any other value picks body1. The answer is the table's current handle
// for that body, not a newly recorded one.
EngineHandle CollisionBody(EngineHandle contact, int32_t which) {
    return Guarded(__func__, [=] {
        const physics::ContactRecord& record = ContactOf(contact);
        return exports::HandleOfLive(which != 0 ? record.body1 : record.body0);
    });
}

}  // namespace exported
