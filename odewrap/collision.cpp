// Collision passes through the library's own near callback, and the modes that steer it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <string>

#include "odewrap/geom_records.h"
#include "odewrap/handles.h"
#include "odewrap/lifetimes.h"

namespace odewrap {

namespace {

struct Pass {
    dWorldID world;
    dJointGroupID jointGroup;
    // What a pair refused (a shape ODE cannot test, say), raised once ODE has finished its pass:
    // thrown through ODE, it would leave the spaces locked for good.
    std::exception_ptr failure = nullptr;
};

bool IsProbe(dGeomID geom) { return dGeomGetClass(geom) == dRayClass; }

void Touch(Pass& pass, dGeomID first, dGeomID second) {
    const dBodyID firstBody = dGeomGetBody(first);
    const dBodyID secondBody = dGeomGetBody(second);
    // Bodies already joined (a hinge, say) must not be pushed apart by their own contact.
    if (firstBody && secondBody && dAreConnectedExcluding(firstBody, secondBody, dJointTypeContact)) return;

    const ContactSettings& settings = Contacts();
    std::array<dContact, kMostContactsPerPair> contacts{};
    const int count = dCollide(first, second, settings.maxContacts, &contacts[0].geom, sizeof(dContact));
    // A ray only probes: its contacts are recorded but never push anything.
    // A joint joins bodies of its own world only; ODE would refuse it half-made, inside the pass.
    const auto inPassWorld = [&](dBodyID body) { return body == nullptr || dBodyGetWorld(body) == pass.world; };
    const bool makeJoints = (settings.spaceCollideMode & kMakeContactJoints) && pass.world && pass.jointGroup &&
                            (firstBody || secondBody) && inPassWorld(firstBody) && inPassWorld(secondBody) &&
                            !IsProbe(first) && !IsProbe(second);
    const Surface& surface = SurfaceFor(first, second);
    for (int index = 0; index < count; ++index) {
        dContact& contact = contacts[index];
        if (settings.spaceCollideMode & kRecordCollisions) RecordCollision(contact.geom);
        if (!makeJoints) continue;
        surface.ApplyTo(contact);
        const dJointID joint = dJointCreateContact(pass.world, pass.jointGroup, &contact);
        AdoptJoint(joint, pass.world, pass.jointGroup);
        dJointAttach(joint, firstBody, secondBody);
    }
}

void NearCallback(void* data, dGeomID first, dGeomID second) {
    Pass& pass = *static_cast<Pass*>(data);
    if (pass.failure) return;
    try {
        // A nested space meets a geom or another space: test what is inside against the other side.
        if (dGeomIsSpace(first) || dGeomIsSpace(second)) {
            dSpaceCollide2(first, second, data, &NearCallback);
            return;
        }
        Touch(pass, first, second);
    } catch (...) {
        pass.failure = std::current_exception();
    }
}

void RaiseFailure(const Pass& pass) {
    if (pass.failure) std::rethrow_exception(pass.failure);
}

std::string GeomText(dGeomID geom) {
    char text[32];
    std::snprintf(text, sizeof text, "geom 0x%llx", static_cast<unsigned long long>(HandleOf(geom)));
    return text;
}

// A hashed space files each geom under whole-numbered cells of a size fitting the geom. ODE asserts
// in the middle of its pass, and leaves the space locked for good, when a cell number does not fit
// an int (a geom far out) or the bounds are not numbers; such a pass is refused before it starts.
void RequireHashable(dSpaceID space) {
    if (dSpaceGetClass(space) != dHashSpaceClass) return;
    constexpr dReal kMostCells = 1 << 30;
    int minimumLevel = 0, maximumLevel = 0;
    dHashSpaceGetLevels(space, &minimumLevel, &maximumLevel);
    for (int index = 0; index < dSpaceGetNumGeoms(space); ++index) {
        const dGeomID geom = dSpaceGetGeom(space, index);
        dReal bounds[6];
        dGeomGetAABB(geom, bounds);
        bool infinite = false;
        for (dReal bound : bounds) {
            if (std::isnan(bound)) throw Refusal(GeomText(geom) + " has bounds that are not numbers");
            infinite = infinite || std::isinf(bound);
        }
        // ODE gives unbounded geoms the highest level, above any sensible largest level.
        int level = std::numeric_limits<int>::max();
        if (!infinite) {
            std::frexp(std::max({bounds[1] - bounds[0], bounds[3] - bounds[2], bounds[5] - bounds[4]}), &level);
            level = std::max(level, minimumLevel);
        }
        if (level > maximumLevel) continue;
        // As ODE reckons it, so that extreme levels (cells of size 0 or infinity) fail here too.
        const dReal perCell = 1 / std::ldexp(dReal{1}, level);
        for (dReal bound : bounds) {
            const dReal cell = std::floor(bound * perCell);
            if (!(cell > -kMostCells && cell < kMostCells)) {
                throw Refusal(GeomText(geom) + " lies too far out for the cells of its hashed space");
            }
        }
    }
}

void RequireHashableWithin(dSpaceID space) {
    RequireHashable(space);
    for (dGeomID geom : GeomsIn(space)) {
        if (dGeomIsSpace(geom)) RequireHashableWithin(reinterpret_cast<dSpaceID>(geom));
    }
}

// Each space's own pairs are tested once, its nested spaces' pairs once each.
void CollideWithin(dSpaceID space, Pass& pass) {
    dSpaceCollide(space, &pass, &NearCallback);
    for (dGeomID geom : GeomsIn(space)) {
        if (dGeomIsSpace(geom)) CollideWithin(reinterpret_cast<dSpaceID>(geom), pass);
    }
}

}  // namespace

}  // namespace odewrap

using namespace odewrap;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

void odeSpaceCollide(OdeHandle space, OdeHandle world, OdeHandle jointGroup) {
    Guarded(__func__, [&] {
        Pass pass{Optional<dWorldID>(world), Optional<dJointGroupID>(jointGroup)};
        const dSpaceID collided = SpaceOf(space);
        RequireHashableWithin(collided);
        StartCollisionPass();
        CollideWithin(collided, pass);
        RaiseFailure(pass);
    });
}
void odeSpaceCollide2(OdeHandle geom1, OdeHandle geom2, OdeHandle world, OdeHandle jointGroup) {
    Guarded(__func__, [&] {
        Pass pass{Optional<dWorldID>(world), Optional<dJointGroupID>(jointGroup)};
        const dGeomID first = GeomOf(geom1), second = GeomOf(geom2);
        for (dGeomID side : {first, second}) {
            if (dGeomIsSpace(side)) RequireHashableWithin(reinterpret_cast<dSpaceID>(side));
        }
        StartCollisionPass();
        dSpaceCollide2(first, second, &pass, &NearCallback);
        RaiseFailure(pass);
    });
}
void odeSetInternalSpaceCollideMode(int32_t mode) { Contacts().spaceCollideMode = mode; }
int32_t odeGetInternalSpaceCollideMode() { return Contacts().spaceCollideMode; }
void odeSetInternalContactSurfaceMode(int32_t mode) {
    Contacts().surfaceSource = mode == 0 ? SurfaceSource::kGlobalOnly : SurfaceSource::kGeomFirst;
}
int32_t odeGetInternalContactSurfaceMode() { return static_cast<int32_t>(Contacts().surfaceSource); }

}  // namespace exported
