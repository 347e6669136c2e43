// Worlds' own threading and the checks around a step.
#include "odewrap/stepping.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "odewrap/handles.h"
#include "recording/session.h"

namespace odewrap {

namespace {

std::unordered_map<dWorldID, dThreadingImplementationID>& Threading() {
    static auto& threading = *new std::unordered_map<dWorldID, dThreadingImplementationID>();  // never destroyed, as Handles()
    return threading;
}

// Threading that still holds the jobs of a step ODE abandoned: freeing it would fail ODE's checks,
// so it is kept here, never used again.
std::vector<dThreadingImplementationID>& Abandoned() {
    static auto& abandoned = *new std::vector<dThreadingImplementationID>();  // never destroyed, as Handles()
    return abandoned;
}

void Use(dWorldID world, dThreadingImplementationID threading) {
    dWorldSetStepThreadingImplementation(world, dThreadingImplementationGetFunctions(threading), threading);
    Threading()[world] = threading;
}

void RequireFiniteState(dBodyID body) {
    const struct {
        const char* what;
        const dReal* values;
        int count;
    } parts[] = {{"position", dBodyGetPosition(body), 3},     {"orientation", dBodyGetQuaternion(body), 4},
                 {"velocity", dBodyGetLinearVel(body), 3},    {"angular velocity", dBodyGetAngularVel(body), 3},
                 {"force", dBodyGetForce(body), 3},           {"torque", dBodyGetTorque(body), 3}};
    for (const auto& part : parts) {
        for (int k = 0; k < part.count; ++k) {
            if (std::isfinite(part.values[k])) continue;
            char text[96];
            std::snprintf(text, sizeof text, "the %s of body 0x%llx is not finite; set it or destroy the body",
                          part.what, static_cast<unsigned long long>(HandleOf(body)));
            throw Refusal(text);
        }
    }
}

}  // namespace

void GiveOwnThreading(dWorldID world) { Use(world, dThreadingAllocateSelfThreadedImplementation()); }

void ReleaseOwnThreading(dWorldID world) {
    auto found = Threading().find(world);
    if (found == Threading().end()) return;
    dThreadingFreeImplementation(found->second);
    Threading().erase(found);
}

void StepWorld(dWorldID world, float stepSize, StepFunction step) {
    RequireFinite("the step size", {stepSize});
    for (void* object : Handles().LiveOf(kBody)) {
        const auto body = static_cast<dBodyID>(object);
        if (dBodyGetWorld(body) == world) RequireFiniteState(body);
    }
    try {
        step(world, stepSize);
    } catch (...) {
        Abandoned().push_back(Threading()[world]);
        Use(world, dThreadingAllocateSelfThreadedImplementation());
        throw;
    }
    // A recording checks the bodies after every step, as after every rendered frame.
    recording::FrameEnded();
}

}  // namespace odewrap
