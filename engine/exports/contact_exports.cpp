// Exports of physics materials and of the collected contact records.
#include "engine/exports/boundary.h"
#include "engine/exports/object_refs.h"
#include "engine/physics/bodies.h"
#include "engine/physics/contacts.h"
#include "engine/physics/materials.h"
#include "engine/physics/physics_world.h"
#include "quillon.h"

using exports::Guarded;
using exports::HandleOf;
using exports::Require;

namespace {

const physics::Material& MaterialOf(EngineHandle material) {
    return Require<physics::Material>(material, "material");
}

const physics::ContactRecord& ContactOf(EngineHandle contact) {
    return Require<physics::ContactRecord>(contact, "contact record");
}

}  // namespace

EngineHandle CreateMaterial(void) {
    return Guarded("CreateMaterial", [] { return HandleOf(&physics::CreateMaterial(physics::RequireWorld())); });
}

EngineHandle CreateMaterialPair(EngineHandle first, EngineHandle second) {
    return Guarded("CreateMaterialPair", [=] {
        return HandleOf(&physics::CreateMaterialPair(physics::RequireWorld(), MaterialOf(first), MaterialOf(second)));
    });
}

void BodyMaterial(EngineHandle body, EngineHandle material) {
    Guarded("BodyMaterial",
            [=] { physics::SetBodyMaterial(Require<physics::Body>(body, "body"), MaterialOf(material)); });
}

void EnableMaterialPairFeedback(EngineHandle pair) {
    Guarded("EnableMaterialPairFeedback", [=] {
        physics::EnableMaterialPairFeedback(Require<physics::MaterialPair>(pair, "material pair"),
                                            physics::RequireCollector());
    });
}

int32_t CollisionsCount(void) {
    return Guarded("CollisionsCount", [] { return physics::RequireCollector().Count(); });
}

EngineHandle CollisionGet(int32_t position) {
    return Guarded("CollisionGet", [=] { return HandleOf(physics::RequireCollector().Get(position)); });
}

void CollisionReset(void) {
    Guarded("CollisionReset", [] { physics::RequireCollector().Reset(); });
}

float CollisionX(EngineHandle contact) {
    return Guarded("CollisionX", [=] { return ContactOf(contact).x; });
}

float CollisionY(EngineHandle contact) {
    return Guarded("CollisionY", [=] { return ContactOf(contact).y; });
}

float CollisionZ(EngineHandle contact) {
    return Guarded("CollisionZ", [=] { return ContactOf(contact).z; });
}

float CollisionNx(EngineHandle contact) {
    return Guarded("CollisionNx", [=] { return ContactOf(contact).nx; });
}

float CollisionNy(EngineHandle contact) {
    return Guarded("CollisionNy", [=] { return ContactOf(contact).ny; });
}

float CollisionNz(EngineHandle contact) {
    return Guarded("CollisionNz", [=] { return ContactOf(contact).nz; });
}

float CollisionSpeed(EngineHandle contact) {
    return Guarded("CollisionSpeed", [=] { return ContactOf(contact).speed; });
}

EngineHandle CollisionBody(EngineHandle contact, int32_t which) {
    return Guarded("CollisionBody", [=] {
        const physics::ContactRecord& record = ContactOf(contact);
        return which != 0 ? record.body1 : record.body0;
    });
}
