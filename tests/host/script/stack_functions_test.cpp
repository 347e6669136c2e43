// The stack helpers on a bare Lua state.
#include "host/script/stack_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace script {
namespace {

// Each test gets a fresh Lua state from luaL_newstate, which the destructor closes, so values
// pushed by one test never reach the next.
class StackFunctionsTest : public ::testing::Test {
protected:
    StackFunctionsTest() : state(luaL_newstate()) {}
    ~StackFunctionsTest() override { lua_close(state); }

    lua_State* state;
};

// Has the lua_CFunction shape: it pushes 7 and returns 1, which tells Lua to take one result from
// the top of the stack.
int ReturnSeven(lua_State* state) {
    lua_pushnumber(state, 7);
    return 1;
}

TEST_F(StackFunctionsTest, PopRemovesValuesOrEmptiesTheStack) {
    for (int i = 0; i < 4; ++i) {
        lua_pushnumber(state, i);
    }
    // The values 0 to 3 are on the stack, so popping one leaves three with 2 on top; a count of -1
    // is then expected to empty the stack entirely.
    Pop(state, 1);
    ASSERT_EQ(lua_gettop(state), 3);
    EXPECT_EQ(lua_tonumber(state, -1), 2);
    Pop(state, -1);
    EXPECT_EQ(lua_gettop(state), 0);
}

// The string "true" at index 3 must not count as a boolean, and the boolean false at index 1 must
// still count as one.
TEST_F(StackFunctionsTest, TypeTestsLookAtTheExactType) {
    lua_pushboolean(state, 0);
    lua_newtable(state);
    lua_pushstring(state, "true");
    EXPECT_TRUE(IsBoolean(state, 1));
    EXPECT_FALSE(IsTable(state, 1));
    EXPECT_TRUE(IsTable(state, 2));
    EXPECT_FALSE(IsBoolean(state, 3));
    EXPECT_FALSE(IsTable(state, 3));
}

TEST_F(StackFunctionsTest, GlobalsRoundTripAndFunctionsRegister) {
    lua_pushstring(state, "value");
    // SetGlobal is expected to pop the value it stores, which is why the stack is empty before the
    // read back.
    SetGlobal(state, "name");
    EXPECT_EQ(lua_gettop(state), 0);
    GetGlobal(state, "name");
    EXPECT_STREQ(ToString(state, -1), "value");

    RegisterGlobal(state, "seven", ReturnSeven);
    GetGlobal(state, "seven");
    // The registered function is called with no arguments and one result; a return of 0 means the
    // call succeeded.
    ASSERT_EQ(lua_pcall(state, 0, 1, 0), 0);
    EXPECT_EQ(lua_tonumber(state, -1), 7);
}

TEST_F(StackFunctionsTest, ToStringIsNullForValuesWithoutText) {
    lua_newtable(state);
    lua_pushnumber(state, 3);
    // A table has no text form, so the answer is nullptr, while the number 3 converts to "3".
    EXPECT_EQ(ToString(state, 1), nullptr);
    EXPECT_STREQ(ToString(state, 2), "3");
}

TEST_F(StackFunctionsTest, DoFileOfAMissingFileIsAFileError) {
    EXPECT_EQ(DoFile(state, "/nonexistent/x.lua"), 6);
}

struct Truncation {
    double value;
    std::int32_t expected;
};

class TruncationTest : public ::testing::TestWithParam<Truncation> {};

TEST_P(TruncationTest, TruncatesTowardZeroWithinTheIntegerRange) {
    EXPECT_EQ(TruncateToInt32(GetParam().value), GetParam().expected);
}

// INT32_MIN is the answer expected for any input that has no int32 result, including NaN.
constexpr std::int32_t kIndefinite = std::numeric_limits<std::int32_t>::min();

// Values are cut toward zero, so 2.9 gives 2 and -2.9 gives -2; 2147483647.9 still fits after the
// cut, but 2147483648.0 and 1e300 do not; -2147483648.9 cuts to INT32_MIN, which equals
// kIndefinite either way.
INSTANTIATE_TEST_SUITE_P(StackFunctions, TruncationTest,
                         ::testing::Values(Truncation{2.9, 2}, Truncation{-2.9, -2}, Truncation{0.0, 0},
                                           Truncation{2147483647.9, 2147483647},
                                           Truncation{-2147483648.9, kIndefinite},
                                           Truncation{2147483648.0, kIndefinite}, Truncation{1e300, kIndefinite},
                                           Truncation{std::nan(""), kIndefinite}));

}  // namespace
}  // namespace script
