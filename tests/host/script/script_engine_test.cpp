// ScriptEngine: start and stop, loading and running scripts, calls with arguments and results, errors.
#include "host/script/script_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace script {
namespace {

// The error text of every operation refused while the engine is stopped.
constexpr const char* kNotStarted = "ScriptEngine: Engine is not started";

// Host functions see only the lua_State, so the engine that runs them is reachable from here.
ScriptEngine* runningEngine = nullptr;

// Host functions follow Lua's C-function rule: they read arguments by stack index, push their
// results and return how many they pushed. AddOne turns 41 into 42.
int AddOne(lua_State* state) {
    const double value = ScriptEngine::GetNumber(state, 1);
    runningEngine->PushNumber(state, value + 1);
    return 1;
}

// GetInt drops the fraction toward zero: -2.7 gives -2 and 2.7 gives 2, as the host-function test
// shows.
int Truncate(lua_State* state) {
    const std::int32_t value = ScriptEngine::GetInt(state, 1);
    runningEngine->PushNumber(state, value);
    return 1;
}

// Returns two values: the text with "!" appended, then true.
int Shout(lua_State* state) {
    const std::string text = ScriptEngine::GetString(state, 1);
    runningEngine->PushString(state, text + "!");
    runningEngine->PushBool(state, true);
    return 2;
}

class ScriptEngineTest : public ::testing::Test {
protected:
    // Points the host functions at this test's engine, which starts out started; the destructor
    // clears the pointer.
    ScriptEngineTest() { runningEngine = &engine; }
    ~ScriptEngineTest() override { runningEngine = nullptr; }

    // Loads and runs text, failing the test with the engine's message if either step fails.
    void Run(const std::string& text) {
        // A failed ASSERT here ends only Run, not the calling test, so the caller keeps going
        // after a failed load or run.
        ASSERT_TRUE(engine.LoadString(text)) << engine.ErrorText();
        ASSERT_TRUE(engine.Execute()) << engine.ErrorText();
    }

    ScriptEngine engine;
};

// While stopped, State is null and each operation returns false with kNotStarted and error code 0.
// Start makes the same object usable again.
TEST_F(ScriptEngineTest, StoppedEngineRefusesEveryOperationUntilStartedAgain) {
    ASSERT_TRUE(engine.IsStarted());
    engine.Stop();
    EXPECT_FALSE(engine.IsStarted());
    EXPECT_EQ(engine.State(), nullptr);

    const std::function<bool()> operations[] = {
        [&] { return engine.LoadString("x = 1"); },
        [&] { return engine.Execute(); },
        [&] { return engine.RunFile("any.lua"); },
        [&] { return engine.Call("print", 0); },
    };
    for (const auto& operation : operations) {
        EXPECT_FALSE(operation());
        EXPECT_EQ(engine.ErrorText(), kNotStarted);
        EXPECT_EQ(engine.ErrorCode(), 0);
    }

    engine.Start();
    ASSERT_TRUE(engine.IsStarted());
    Run("function answer() return 7 end");
    // The second argument of Call is the number of results wanted; -1 asks for all of them.
    ASSERT_TRUE(engine.Call("answer", 1));
    EXPECT_EQ(engine.NumberResult(), 7);
}

TEST_F(ScriptEngineTest, ExecuteWithoutScriptTextFails) {
    EXPECT_FALSE(engine.Execute());
    EXPECT_EQ(engine.ErrorText(), "ScriptEngine: No script text to execute");
    EXPECT_EQ(engine.ErrorCode(), 0);
}

// 3 is Lua's syntax-error status. The failed load removes its message from the stack and drops the
// text loaded before, so Execute then has nothing to run.
TEST_F(ScriptEngineTest, SyntaxErrorReportsStatus3AndForgetsTheScriptText) {
    Run("x = 1");
    EXPECT_FALSE(engine.LoadString("x = = 1"));
    EXPECT_EQ(engine.ErrorCode(), 3);
    EXPECT_NE(engine.ErrorText().find("unexpected symbol near '='"), std::string::npos) << engine.ErrorText();
    EXPECT_EQ(lua_gettop(engine.State()), 0);
    EXPECT_FALSE(engine.Execute());
    EXPECT_EQ(engine.ErrorText(), "ScriptEngine: No script text to execute");
}

// After a run the engine still holds script text, yet running it again fails inside the
// interpreter with status 2, Lua's run-time error status.
TEST_F(ScriptEngineTest, SecondExecuteWithoutLoadingFailsWithTheInterpretersError) {
    Run("x = 1");
    EXPECT_FALSE(engine.Execute());
    EXPECT_EQ(engine.ErrorCode(), 2);
    EXPECT_NE(engine.ErrorText().find("attempt to call"), std::string::npos) << engine.ErrorText();
}

// The error message is popped, leaving the stack empty.
TEST_F(ScriptEngineTest, RunTimeErrorReportsStatus2AndEmptiesTheStack) {
    ASSERT_TRUE(engine.LoadString("error('broken')"));
    EXPECT_FALSE(engine.Execute());
    EXPECT_EQ(engine.ErrorCode(), 2);
    EXPECT_NE(engine.ErrorText().find("broken"), std::string::npos) << engine.ErrorText();
    EXPECT_EQ(lua_gettop(engine.State()), 0);
}

// One parameter row: name labels the test instance, returned is the Lua expression f gives back,
// type is the expected result kind, and check reads the result.
struct CallResult {
    const char* name;
    const char* returned;
    ValueType type;
    std::function<void(const ScriptEngine&)> check;
};

class CallResultTest : public ScriptEngineTest, public ::testing::WithParamInterface<CallResult> {};

// A handled result is taken off the stack, leaving it empty.
TEST_P(CallResultTest, TakesTheTopValueByTheFirstKindThatFits) {
    Run("function f() return " + std::string(GetParam().returned) + " end");
    ASSERT_TRUE(engine.Call("f", 1)) << engine.ErrorText();
    EXPECT_EQ(engine.ResultType(), GetParam().type);
    GetParam().check(engine);
    EXPECT_EQ(lua_gettop(engine.State()), 0);
}

// A numeric string such as '42' counts as a number because the number kind is tried first. The
// escaped NUL keeps all nine bytes of the string.
INSTANTIATE_TEST_SUITE_P(
    ScriptEngine, CallResultTest,
    ::testing::Values(
        CallResult{"Number", "2.5", ValueType::kNumber, [](const ScriptEngine& e) { EXPECT_EQ(e.NumberResult(), 2.5); }},
        CallResult{"NumericString", "'42'", ValueType::kNumber,
                   [](const ScriptEngine& e) { EXPECT_EQ(e.NumberResult(), 42); }},
        CallResult{"Boolean", "false", ValueType::kBoolean, [](const ScriptEngine& e) { EXPECT_FALSE(e.BoolResult()); }},
        CallResult{"True", "true", ValueType::kBoolean, [](const ScriptEngine& e) { EXPECT_TRUE(e.BoolResult()); }},
        CallResult{"String", "'forty\\0two'", ValueType::kString,
                   [](const ScriptEngine& e) { EXPECT_EQ(e.StringResult(), std::string("forty\0two", 9)); }}),
    [](const ::testing::TestParamInfo<CallResult>& test) { return test.param.name; });

// A nil or table result sets no result: ResultType and StringResult still show the earlier hello,
// and the unread value stays on the stack, one deeper after each call.
TEST_F(ScriptEngineTest, ResultOfAnotherTypeStaysOnTheStackAndKeepsTheLastResult) {
    Run("function word() return 'hello' end function nothing() end function list() return {} end");
    ASSERT_TRUE(engine.Call("word", 1));
    ASSERT_EQ(engine.ResultType(), ValueType::kString);

    for (const char* function : {"nothing", "list"}) {
        const int depth = lua_gettop(engine.State());
        ASSERT_TRUE(engine.Call(function, 1)) << engine.ErrorText();
        EXPECT_EQ(engine.ResultType(), ValueType::kString) << function;
        EXPECT_EQ(engine.StringResult(), "hello") << function;
        EXPECT_EQ(lua_gettop(engine.State()), depth + 1) << function;
    }
}

// Arguments stay queued after a call, so the second join gets 1, x and true again. ClearArgs
// empties them and resets the result to none and an empty string. join without arguments then
// fails when it concatenates nil, with status 2.
TEST_F(ScriptEngineTest, CallPassesArgumentsInOrderAndKeepsThemForTheNextCall) {
    Run("function join(a, b, c) return a .. b .. tostring(c) end");
    engine.AddNumberArg(1);
    engine.AddStringArg("x");
    engine.AddBoolArg(true);
    ASSERT_TRUE(engine.Call("join", 1)) << engine.ErrorText();
    EXPECT_EQ(engine.StringResult(), "1xtrue");
    ASSERT_TRUE(engine.Call("join", 1)) << engine.ErrorText();
    EXPECT_EQ(engine.StringResult(), "1xtrue");

    engine.ClearArgs();
    EXPECT_EQ(engine.ResultType(), ValueType::kNone);
    EXPECT_EQ(engine.StringResult(), "");
    EXPECT_FALSE(engine.Call("join", 1));
    EXPECT_EQ(engine.ErrorCode(), 2);
}

// With all results requested, only the top value, 2, becomes the result; 'first' stays below it on
// the stack.
TEST_F(ScriptEngineTest, CallWithAllResultsExaminesOnlyTheTopOne) {
    Run("function pair() return 'first', 2 end");
    ASSERT_TRUE(engine.Call("pair", -1));
    EXPECT_EQ(engine.ResultType(), ValueType::kNumber);
    EXPECT_EQ(engine.NumberResult(), 2);
    ASSERT_EQ(lua_gettop(engine.State()), 1);
    EXPECT_STREQ(lua_tostring(engine.State(), -1), "first");
}

// A function that returns nothing pushes nothing, so the result type stays none.
TEST_F(ScriptEngineTest, CallWithAllResultsOfNothingOnAnEmptyStackKeepsTheResult) {
    Run("function nothing() end");
    ASSERT_TRUE(engine.Call("nothing", -1));
    EXPECT_EQ(engine.ResultType(), ValueType::kNone);
}

// 200 arguments are more than the 20 stack slots that Lua guarantees a C function (LUA_MINSTACK),
// so Call must grow the stack before pushing them.
TEST_F(ScriptEngineTest, CallTakesMoreArgumentsThanLuaReservesForC) {
    Run("function count(...) return select('#', ...) end");
    for (int i = 0; i < 200; ++i) {
        engine.AddNumberArg(i);
    }
    ASSERT_TRUE(engine.Call("count", 1)) << engine.ErrorText();
    EXPECT_EQ(engine.NumberResult(), 200);
}

// Calling a global that is nil is a run-time error, status 2.
TEST_F(ScriptEngineTest, CallOfAMissingGlobalIsARunTimeError) {
    EXPECT_FALSE(engine.Call("missing", 1));
    EXPECT_EQ(engine.ErrorCode(), 2);
    EXPECT_NE(engine.ErrorText().find("attempt to call a nil value"), std::string::npos) << engine.ErrorText();
}

// string, math and table work, and type(coroutine) gives table, while io, os, debug and package
// are nil, giving A2ttablenilnilnilnil.
TEST_F(ScriptEngineTest, OnlyTheBaseTableStringAndMathLibrariesAreOpen) {
    Run("function libraries() return string.upper('a') .. math.floor(2.5) .. table.concat({'t'}) .. "
        "type(coroutine) .. tostring(io) .. tostring(os) .. tostring(debug) .. tostring(package) end");
    ASSERT_TRUE(engine.Call("libraries", 1)) << engine.ErrorText();
    EXPECT_EQ(engine.StringResult(), "A2ttablenilnilnilnil");
}

// Starting again replaces the state, so both the registered add_one and the script's f are gone
// and calling either is a run-time error.
TEST_F(ScriptEngineTest, StartOnAStartedEngineForgetsEveryGlobal) {
    engine.Register(AddOne, "add_one");
    Run("function f() return 1 end");
    engine.Start();
    for (const char* name : {"f", "add_one"}) {
        EXPECT_FALSE(engine.Call(name, 1)) << name;
        EXPECT_EQ(engine.ErrorCode(), 2);
    }
}

// add_one(41) gives 42, truncate gives -2 and 2, and shout('hey') gives hey! and true.
TEST_F(ScriptEngineTest, HostFunctionsReadArgumentsAndPushResults) {
    engine.Register(AddOne, "add_one");
    engine.Register(Truncate, "truncate");
    engine.Register(Shout, "shout");
    Run("function results() "
        "  local word, flag = shout('hey') "
        "  return add_one(41) .. ' ' .. truncate(-2.7) .. ' ' .. truncate(2.7) .. ' ' .. word .. ' ' .. tostring(flag) "
        "end");
    ASSERT_TRUE(engine.Call("results", 1)) << engine.ErrorText();
    EXPECT_EQ(engine.StringResult(), "42 -2 2 hey! true");
}

// GetNumber on a string raises Lua's argument error, naming add_one by its registered name, and
// the running script stops with status 2.
TEST_F(ScriptEngineTest, HostFunctionGivenTheWrongTypeFailsTheRunningScript) {
    engine.Register(AddOne, "add_one");
    ASSERT_TRUE(engine.LoadString("add_one('many')"));
    EXPECT_FALSE(engine.Execute());
    EXPECT_EQ(engine.ErrorCode(), 2);
    EXPECT_NE(engine.ErrorText().find("bad argument #1 to 'add_one' (number expected, got string)"),
              std::string::npos)
        << engine.ErrorText();
}

// other is a separate Lua state made and closed here. With the engine stopped, Register and the
// Push calls leave that state's stack empty.
TEST_F(ScriptEngineTest, StoppedEngineRegistersAndPushesNothing) {
    lua_State* other = luaL_newstate();
    engine.Stop();
    engine.Register(AddOne, "add_one");
    engine.PushNumber(other, 1);
    engine.PushString(other, "x");
    engine.PushBool(other, true);
    EXPECT_EQ(lua_gettop(other), 0);
    lua_close(other);
}

// Writes a script to a temporary file whose name carries the process id, and removes the file when
// destroyed.
class ScriptFile {
public:
    explicit ScriptFile(const std::string& text)
        : path_(std::filesystem::temp_directory_path() / ("script_" + std::to_string(::getpid()) + ".lua")) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before RunFile reads it.
        std::ofstream(path_) << text;
    }
    ~ScriptFile() { std::filesystem::remove(path_); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// RunFile loads and runs the file directly, so afterwards Execute still finds no script text.
TEST_F(ScriptEngineTest, RunFileRunsTheFileWithoutTouchingTheScriptText) {
    ScriptFile file("function from_file() return 'file' end");
    ASSERT_TRUE(engine.RunFile(file.Path())) << engine.ErrorText();
    ASSERT_TRUE(engine.Call("from_file", 1));
    EXPECT_EQ(engine.StringResult(), "file");
    EXPECT_FALSE(engine.Execute());
    EXPECT_EQ(engine.ErrorText(), "ScriptEngine: No script text to execute");
}

// A file that cannot be opened gives status 6 with Lua's cannot open message; a file that raises
// an error while running gives 2.
TEST_F(ScriptEngineTest, RunFileReportsTheStatusOfTheFailingStep) {
    ScriptFile failing("error('in file')");
    const struct {
        std::string path;
        int status;
        const char* message;
    } cases[] = {
        {"/nonexistent/script.lua", 6, "cannot open /nonexistent/script.lua"},
        {failing.Path(), 2, "in file"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(engine.RunFile(c.path));
        EXPECT_EQ(engine.ErrorCode(), c.status) << c.path;
        EXPECT_NE(engine.ErrorText().find(c.message), std::string::npos) << engine.ErrorText();
    }
}

}  // namespace
}  // namespace script
