// A host that calls the wrapper from its own static destructors, after the wrapper's statics would
// have been destroyed, and that leaves objects alive at exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "odewrap/odewrap.h"

namespace {

// Constructed before the wrapper's first call, so destroyed after everything the wrapper made at
// run time. A failure here ends the process with a status that fails the test.
struct CallsTheWrapperAtExit {
    ~CallsTheWrapperAtExit() {
        const OdeHandle world = odeWorldCreate();
        const OdeHandle group = odeJointGroupCreate(0);
        odeJointGroupDestroy(group);
        odeWorldDestroy(world);
        odeWorldDestroy(world);  // refused: already destroyed
        if (world == 0 || group == 0 || std::strstr(LastError(), "destroyed") == nullptr) {
            std::fprintf(stderr, "the wrapper failed at exit: %s\n", LastError());
            std::_Exit(1);
        }
    }
} callsTheWrapperAtExit;

TEST(WrapperAtExit, ObjectsLeftAliveStayUsableUntilTheProcessEnds) {
    const OdeHandle world = odeWorldCreate();
    const OdeHandle space = odeHashSpaceCreate(0);
    const OdeHandle group = odeJointGroupCreate(0);
    odeCreateSphere(space, 1);
    odeWorldSetGravity(world, 0, -9.81f, 0);
    odeSpaceCollide(space, world, group);
    EXPECT_STREQ(LastError(), "");
}

}  // namespace
