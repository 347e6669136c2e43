// The host starting an engine library that lacks the second start-up step; the library sits beside this
// program under the engine's own file name.
#include <gtest/gtest.h>

#include <string>

#include "host/binding/host_startup.h"
#include "host/wrappers/display.h"
#include "platform/runtime_error.h"
#include "platform/windows_loader.h"

namespace {

TEST(DisplayWithoutInitOgre2, InitRunsTheFirstStepThenRaisesTheUnboundFunctionsError) {
    binding::StartHostRuntime();
    auto calls = reinterpret_cast<const char* (*)()>(GetProcAddress(LoadLibraryA("Quillon.dll"), "_EngineCalls@0"));
    ASSERT_NE(calls, nullptr) << "the library beside the program is not the test's own";
    // The library keeps its log for the life of the process, which a repeated run shares.
    const std::string earlier = calls();

    try {
        host::Display::Init();
        ADD_FAILURE() << "Display::Init returned";
    } catch (const platform::RuntimeError& error) {
        EXPECT_STREQ(error.what(), "Attempt to call uninitialized function pointer");
    }

    EXPECT_EQ(std::string(calls()).substr(earlier.size()), "InitOgre;");
}

}  // namespace
