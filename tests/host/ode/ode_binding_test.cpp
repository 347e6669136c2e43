// The ODE binding: 362 slots, the stub until bound, and every name found in the wrapper library.
#include <gtest/gtest.h>

#include <string>

#include "host/ode/ode_binding.h"

namespace {

TEST(OdeBinding, TheHostKnows362Names) { EXPECT_EQ(binding::kOdeFunctionCount, 362u); }

TEST(OdeBinding, AnUnboundSlotRaisesTheStubsError) {
    binding::OdeFunctions unbound;
    try {
        unbound.odeBodySetPosition(1, 2, 3, 4);
        ADD_FAILURE() << "the stub returned";
    } catch (const platform::RuntimeError& error) {
        EXPECT_STREQ(error.what(), "Attempt to call uninitialized function pointer");
    }
}

TEST(OdeBinding, StartUpBindsEveryNameFromTheWrapperLibrary) {
    binding::StartOdeBinding();
    binding::OdeFunctions& ode = binding::Ode();
    std::string unbound;
#define ODEWRAP_EXPORT(Result, Name, Parameters)                                \
    if (ode.Name == binding::Uninitialized<Result(*) Parameters>()) unbound += #Name " ";
#include "odewrap/odewrap.h"
    EXPECT_EQ(unbound, "");
    EXPECT_STREQ(ode.odeGetVersion(), "0.16.2");
}

}  // namespace
