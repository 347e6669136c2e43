// The ODE binding when the wrapper library cannot be found: a silent start-up, then the stub's error.
#include <gtest/gtest.h>

#include <string>

#include "host/ode/ode_binding.h"
#include "host/ode/ode_body.h"
#include "host/ode/ode_world.h"

namespace {

TEST(OdeBindingWithoutLibrary, StartsSilentlyAndTheFirstWrapperCallRaisesTheStubsError) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    binding::StartOdeBinding();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    // The layer's own values need no wrapper.
    EXPECT_EQ(host::OdeVector::Up().length, 1);
    try {
        host::OdeWorld::Create();
        ADD_FAILURE() << "a world was made without the wrapper library";
    } catch (const platform::RuntimeError& error) {
        EXPECT_STREQ(error.what(), "Attempt to call uninitialized function pointer");
    }
    EXPECT_THROW(host::OdeBody::Create(""), platform::RuntimeError);
}

}  // namespace
