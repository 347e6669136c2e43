// A host that registers an exit handler before its first call and calls the library again in it,
// after the library's own static objects are destroyed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "quillon.h"

namespace {

constexpr const char* kRefusalBeforeExit = "DisplayWidth: there is no render window: call InitOgre first";
constexpr const char* kRefusalAtExit = "DisplayHeight: there is no render window: call InitOgre first";

[[noreturn]] void FailAtExit(const char* what) {
    std::fprintf(stderr, "the library failed at exit: %s\n", what);
    std::_Exit(1);
}

void CallAgainAtExit() {
    // Read before anything else: memory freed at exit would already hold the allocator's own words.
    if (std::strcmp(LastError(), kRefusalBeforeExit) != 0) FailAtExit("the refusal made before exit is no longer kept");
    if (DisplayHeight() != 0 || std::strcmp(LastError(), kRefusalAtExit) != 0) FailAtExit(LastError());
}

TEST(LibraryAtExit, ARefusalInAnExitHandlerIsKeptLikeAnyOther) {
    ASSERT_EQ(std::atexit(CallAgainAtExit), 0);
    EXPECT_EQ(DisplayWidth(), 0);
    EXPECT_STREQ(LastError(), kRefusalBeforeExit);
}

}  // namespace
