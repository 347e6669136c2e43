// The ODE binding: 363 slots, the stub until bound, and every name found in the wrapper library.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/ode/ode_binding.h"

namespace {

TEST(OdeBinding, TheHostKnows363Names) { EXPECT_EQ(binding::kOdeFunctionCount, 363u); }

TEST(OdeBinding, AnUnboundSlotRaisesTheStubsError) {
    binding::OdeFunctions unbound;
    try {
        unbound.odeBodySetPosition(1, 2, 3, 4);
        ADD_FAILURE() << "the stub returned";
    } catch (const platform::RuntimeError& error) {
        EXPECT_STREQ(error.what(), "Attempt to call uninitialized function pointer");
    }
}

// The names whose slots still hold the stub.
std::string UnboundNames() {
    binding::OdeFunctions& ode = binding::Ode();
    std::string unbound;
#define ODEWRAP_EXPORT(Result, Name, Parameters)                                \
    if (ode.Name == binding::Uninitialized<Result(*) Parameters>()) unbound += #Name " ";
#include "odewrap/odewrap.h"
    return unbound;
}

// In a fresh process of its own: start-up binds once per process, and the fakes of other tests unbind the slots.
TEST(OdeBinding, StartUpBindsEveryNameFromTheWrapperLibrary) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            binding::StartOdeBinding();
            const std::string unbound = UnboundNames();
            std::fprintf(stderr, "unbound: [%s], version %s\n", unbound.c_str(),
                         unbound.empty() ? binding::Ode().odeGetVersion() : "unknown");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "unbound: \\[\\], version 0\\.16\\.2\n");
}

}  // namespace
