// Per-geom records kept in a map beside ODE, so that the geom's own data pointer stays the caller's.
#include "odewrap/geom_records.h"

#include "odewrap/handles.h"

#include <unordered_map>

namespace odewrap {

namespace {

std::unordered_map<dGeomID, GeomRecord>& Records() {
    static auto& records = *new std::unordered_map<dGeomID, GeomRecord>();  // never destroyed, as Handles()
    return records;
}

// Geoms that hold collision records, so that a pass clears only those.
std::vector<dGeomID>& Recorded() {
    static auto& recorded = *new std::vector<dGeomID>();  // never destroyed, as Handles()
    return recorded;
}

void ForgetContents(dGeomID geom, std::vector<GeomRecord>& forgotten) {
    if (dGeomIsSpace(geom)) {
        const dSpaceID space = reinterpret_cast<dSpaceID>(geom);
        // Without cleanup, ODE leaves a destroyed space's geoms alive, so their records and
        // registrations stay. With cleanup, each held geom is forgotten through ForgetGeom, which
        // recurses into nested spaces.
        if (!dSpaceGetCleanup(space)) return;
        for (dGeomID held : GeomsIn(space)) {
            for (GeomRecord& record : ForgetGeom(held)) forgotten.push_back(std::move(record));
        }
    } else if (dGeomGetClass(geom) == dGeomTransformClass) {
        const dGeomID carried = dGeomTransformGetGeom(geom);
        if (carried == nullptr) return;
        if (!dGeomTransformGetCleanup(geom)) {
            // The carried geom outlives the transform, so only its link back to the carrier is
            // cleared.
            RecordOf(carried).carrier = nullptr;
            return;
        }
        for (GeomRecord& record : ForgetGeom(carried)) forgotten.push_back(std::move(record));
    }
}

}  // namespace

std::vector<dGeomID> GeomsIn(dSpaceID space) {
    std::vector<dGeomID> geoms;
    // Other spaces are listed by index. For a quad tree, every live geom and space handle is
    // scanned, and it is kept when dGeomGetSpace names this space, geoms first, then spaces.
    if (dSpaceGetClass(space) != dQuadTreeSpaceClass) {
        for (int index = 0; index < dSpaceGetNumGeoms(space); ++index) geoms.push_back(dSpaceGetGeom(space, index));
        return geoms;
    }
    for (Kind kind : {kGeom, kSpace}) {
        for (void* object : Handles().LiveOf(kind)) {
            const auto held = static_cast<dGeomID>(object);
            if (dGeomGetSpace(held) == space) geoms.push_back(held);
        }
    }
    return geoms;
}

OdeHandle AdoptGeom(dGeomID geom) {
    // Overwrites any record left at this address, so a new geom never inherits old surfaces or
    // collisions.
    Records()[geom] = GeomRecord{};
    return Registered(geom, dGeomIsSpace(geom) ? kSpace : kGeom);
}

GeomRecord& RecordOf(dGeomID geom) { return Records()[geom]; }

GeomRecord* FindRecord(dGeomID geom) {
    auto found = Records().find(geom);
    return found == Records().end() ? nullptr : &found->second;
}

std::vector<GeomRecord> ForgetGeom(dGeomID geom) {
    std::vector<GeomRecord> forgotten;
    // Contents go first, so the result lists nested records before this geom's own, and all of
    // them leave the table before ODE destroys anything.
    ForgetContents(geom, forgotten);
    Unregister(geom);
    auto found = Records().find(geom);
    if (found != Records().end()) {
        forgotten.push_back(std::move(found->second));
        Records().erase(found);
    }
    return forgotten;
}

const Surface& SurfaceFor(dGeomID first, dGeomID second) {
    const ContactSettings& settings = Contacts();
    if (settings.surfaceSource == SurfaceSource::kGeomFirst) {
        // Under kGeomFirst the first geom's own surface wins, then the second's, then the global
        // one; if only the second geom has its own, that one is used. Under kGlobalOnly own
        // surfaces are ignored.
        for (dGeomID geom : {first, second}) {
            auto found = Records().find(geom);
            if (found != Records().end() && found->second.ownSurface) return *found->second.ownSurface;
        }
    }
    return settings.surface;
}

void StartCollisionPass() {
    for (dGeomID geom : Recorded()) {
        auto found = Records().find(geom);
        // A geom destroyed since the last pass has no record left and is skipped; a geom listed
        // twice is simply cleared again.
        if (found == Records().end()) continue;
        found->second.asFirst.clear();
        found->second.asSecond.clear();
    }
    Recorded().clear();
}

void RecordCollision(const dContactGeom& contact) {
    const auto record = [&](dGeomID other) {
        return CollisionRecord{HandleOf(other),
                               static_cast<float>(contact.pos[0]),
                               static_cast<float>(contact.pos[1]),
                               static_cast<float>(contact.pos[2]),
                               static_cast<float>(contact.normal[0]),
                               static_cast<float>(contact.normal[1]),
                               static_cast<float>(contact.normal[2]),
                               static_cast<float>(contact.depth)};
    };
    RecordOf(contact.g1).asFirst.push_back(record(contact.g2));
    // Each contact makes one record on each side, each naming the other geom; HandleOf throws a
    // Refusal for a geom the library never registered.
    RecordOf(contact.g2).asSecond.push_back(record(contact.g1));
    Recorded().push_back(contact.g1);
    Recorded().push_back(contact.g2);
}

}  // namespace odewrap
