// A host that calls the wrapper from its own static destructors, after the wrapper's statics would
// have been destroyed, and that leaves objects alive at exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "odewrap/odewrap.h"

namespace {

// The refusal the test leaves behind, kept by the wrapper in memory of its own until the next one.
constexpr const char* kRefusalBeforeExit = "odeBodyDestroy: ";

bool refusedBeforeExit = false;  // not when the program only lists its tests

bool LastErrorBegins(const char* prefix) { return std::strncmp(LastError(), prefix, std::strlen(prefix)) == 0; }

void FailAtExit(const char* what) {
    std::fprintf(stderr, "the wrapper failed at exit: %s\n", what);
    std::_Exit(1);
}

// Constructed before the wrapper's first call, so destroyed after everything the wrapper made at
// run time. A failure here ends the process with a status that fails the test.
struct CallsTheWrapperAtExit {
    ~CallsTheWrapperAtExit() {
        // Read before anything else: memory freed at exit would already hold the allocator's own words.
        if (refusedBeforeExit && !LastErrorBegins(kRefusalBeforeExit)) {
            FailAtExit("the refusal made before exit is no longer kept");
        }
        const OdeHandle world = odeWorldCreate();
        const OdeHandle group = odeJointGroupCreate(0);
        odeJointGroupDestroy(group);
        odeWorldDestroy(world);
        odeWorldDestroy(world);  // refused: already destroyed
        if (world == 0 || group == 0 || !LastErrorBegins("odeWorldDestroy: ") ||
            std::strstr(LastError(), "destroyed") == nullptr) {
            FailAtExit(LastError());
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

    // A refusal whose text outgrows any string kept inside the door itself.
    const OdeHandle body = odeBodyCreate(world);
    odeBodyDestroy(body);
    odeBodyDestroy(body);
    refusedBeforeExit = true;
    EXPECT_TRUE(LastErrorBegins(kRefusalBeforeExit)) << LastError();
    EXPECT_GT(std::strlen(LastError()), 15u) << LastError();
}

}  // namespace
