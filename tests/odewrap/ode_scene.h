// A small ODE scene for the wrapper's tests: a world with gravity, a hashed space and a contact group.
#pragma once

#include <cstdio>
#include <limits>
#include <string>

#include "odewrap/odewrap.h"

namespace odewrap::testing {

// A handle as the wrapper's messages write it.
inline std::string HandleText(OdeHandle handle) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(handle));
    return text;
}

class OdeScene {
public:
    OdeScene() {
        odeWorldSetGravity(world, 0, -9.81f, 0);
        odeContactSetMode(0);
        odeContactSetMu(std::numeric_limits<float>::infinity());
        odeContactSetBounce(0);
        odeSetInternalSpaceCollideMode(3);
        odeSetInternalContactSurfaceMode(1);
    }
    ~OdeScene() {
        odeJointGroupDestroy(contacts);
        odeSpaceDestroy(space);
        odeWorldDestroy(world);
    }
    OdeScene(const OdeScene&) = delete;
    OdeScene& operator=(const OdeScene&) = delete;

    // One collision pass and one step of 1/100 s, as a host's frame does it.
    void Step(int count = 1) {
        for (int k = 0; k < count; ++k) {
            odeSpaceCollide(space, world, contacts);
            odeWorldQuickStep(world, 0.01f);
            odeJointGroupEmpty(contacts);
        }
    }

    // A body with a geom of its own, placed at (x, y, z) with a total mass of 1.
    OdeHandle Body(OdeHandle geom, float x, float y, float z) {
        const OdeHandle body = odeBodyCreate(world);
        const OdeHandle mass = odeMassCreate();
        odeMassSetSphereTotal(mass, 1, 0.5f);
        odeBodySetMass(body, mass);
        odeMassDestroy(mass);
        odeGeomSetBody(geom, body);
        odeBodySetPosition(body, x, y, z);
        return body;
    }

    OdeHandle world = odeWorldCreate();
    OdeHandle space = odeHashSpaceCreate(0);
    OdeHandle contacts = odeJointGroupCreate(0);
};

}  // namespace odewrap::testing
