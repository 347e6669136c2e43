// ScriptEngine: the host's embedded Lua 5.1 interpreter, whose failures come back as codes and texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <lua.hpp>

namespace script {

enum class ValueType : std::int32_t { kNone = -1, kNumber = 0, kString = 1, kBoolean = 2 };

// One argument queued for the next Call; only the field of its kind is used.
struct CallArgument {
    ValueType kind = ValueType::kNone;
    double number = 0;
    std::string text;
    bool flag = false;
};

// No operation throws: one that fails returns false and leaves ErrorCode (the Lua status, or 0
// for the engine's own failures) and ErrorText. Host functions registered with Register are
// plain Lua C functions. A Lua error raised inside one (the Get functions raise them) unwinds it
// with longjmp, so a host function should read its arguments before it makes any C++ object
// that owns memory.
class ScriptEngine {
public:
    // A new engine is started at once.
    ScriptEngine();
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    // Opens a fresh interpreter with only the base, table, string and math libraries; every
    // global, host function and loaded chunk of the old one is gone.
    void Start();
    void Stop();
    bool IsStarted() const { return started_; }

    void Register(lua_CFunction function, const std::string& name);

    // Compiles text and leaves the chunk on top of the stack for Execute.
    bool LoadString(const std::string& text);
    bool RunFile(const std::string& path);
    // Runs the chunk on top of the stack; it does not reload the text, so a second Execute
    // without LoadString fails with the interpreter's error.
    bool Execute();

    // Empties the argument list and forgets the last result.
    void ClearArgs();
    void AddStringArg(const std::string& text);
    void AddNumberArg(double value);
    void AddBoolArg(bool flag);

    // Calls the global function name with the queued arguments. results is the number of
    // results wanted (-1 for all); the top one is taken when it is a number (numeric strings
    // included), a boolean or a string. Any other value stays on the stack and the result fields
    // keep their values. The argument list is kept for the next call.
    bool Call(const std::string& name, int results);

    ValueType ResultType() const { return resultType_; }
    double NumberResult() const { return numberResult_; }
    const std::string& StringResult() const { return stringResult_; }
    bool BoolResult() const { return boolResult_; }

    const std::string& ErrorText() const { return errorText_; }
    std::int32_t ErrorCode() const { return errorCode_; }

    // Takes the value on top of the stack as the error text, keeps status as the error code and
    // empties the Lua stack.
    void SetError(int status);

    // The interpreter, or null while stopped.
    lua_State* State() const { return state_; }

    // Reading and pushing values work on the state passed to a running host function.
    static std::string GetString(lua_State* state, int index);
    static double GetNumber(lua_State* state, int index);
    static std::int32_t GetInt(lua_State* state, int index);
    // The Push operations do nothing while the engine is stopped.
    void PushString(lua_State* state, const std::string& text) const;
    void PushNumber(lua_State* state, double value) const;
    void PushBool(lua_State* state, bool flag) const;

private:
    bool FailEngine(const char* text);
    bool FailWithStatus(int status);
    void CloseState();
    void PushArguments();
    void TakeResult();

    bool started_ = false;
    std::string scriptText_;
    std::string errorText_;
    std::int32_t errorCode_ = 0;
    lua_State* state_ = nullptr;
    std::vector<CallArgument> arguments_;
    std::string stringResult_;
    double numberResult_ = 0;
    bool boolResult_ = false;
    ValueType resultType_ = ValueType::kNone;
};

}  // namespace script
