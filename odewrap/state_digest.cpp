// The bodies' part of a frame's state digest: every ODE body's position and velocities, in the
// order of their handles.
#include <ode/ode.h>

#include "odewrap/handles.h"
#include "recording/session.h"

namespace odewrap {

namespace {

void DigestBodies(recording::Digest& digest) {
    for (void* object : Handles().LiveOf(kBody)) {
        const auto body = static_cast<dBodyID>(object);
        for (const dReal* vector : {dBodyGetPosition(body), dBodyGetLinearVel(body), dBodyGetAngularVel(body)}) {
            for (int axis = 0; axis < 3; ++axis) digest.Add(static_cast<float>(vector[axis]));
        }
    }
}

// Registered as the library loads: a host may step ODE before anything else of ours runs.
[[maybe_unused]] const bool kDigestsBodies = (recording::AddStateDigester(recording::StatePart::OdeBodies, &DigestBodies), true);

}  // namespace

}  // namespace odewrap
