// ScriptEngine over the Lua 5.1 C API.
#include "host/script/script_engine.h"

#include "host/script/stack_functions.h"

namespace script {
namespace {

constexpr const char* kNotStarted = "ScriptEngine: Engine is not started";
constexpr const char* kNoScriptText = "ScriptEngine: No script text to execute";
constexpr const char* kTooManyArguments = "ScriptEngine: Too many arguments";

// Lua 5.1 wants its libraries opened by calling them through the interpreter.
void OpenLibraries(lua_State* state) {
    // The base library is opened under the empty name, as in Lua 5.1's own library list. Only
    // these four libraries are opened.
    const struct {
        const char* name;
        lua_CFunction open;
    } libraries[] = {
        {"", luaopen_base},
        {LUA_TABLIBNAME, luaopen_table},
        {LUA_STRLIBNAME, luaopen_string},
        {LUA_MATHLIBNAME, luaopen_math},
    };
    for (const auto& library : libraries) {
        lua_pushcfunction(state, library.open);
        lua_pushstring(state, library.name);
        // Each opener is called with its name as the single argument, and zero results are kept,
        // so the stack ends as it began.
        lua_call(state, 1, 0);
    }
}

std::string StringAt(lua_State* state, int index) {
    std::size_t length = 0;
    const char* text = lua_tolstring(state, index, &length);
    // lua_tolstring returns null for values that are neither strings nor numbers, and those give
    // an empty string. The length keeps any embedded zero bytes.
    return text ? std::string(text, length) : std::string();
}

}  // namespace

ScriptEngine::ScriptEngine() {
    Start();
}

// Closing here, rather than leaving the interpreter to the end of the process, keeps an engine
// that goes away from leaking its whole state.
ScriptEngine::~ScriptEngine() {
    CloseState();
}

void ScriptEngine::Start() {
    // The old state is closed first, so Start on a running engine replaces its interpreter. If
    // luaL_newstate fails, the engine is left stopped with a null state.
    CloseState();
    state_ = luaL_newstate();
    started_ = state_ != nullptr;
    if (started_) {
        OpenLibraries(state_);
    }
}

void ScriptEngine::Stop() {
    CloseState();
    started_ = false;
}

void ScriptEngine::Register(lua_CFunction function, const std::string& name) {
    if (started_) {
        // While the engine is stopped, nothing is registered and no error is recorded. Functions
        // must be registered again after each Start.
        RegisterGlobal(state_, name.c_str(), function);
    }
}

bool ScriptEngine::LoadString(const std::string& text) {
    // The old text is forgotten first. After a failed load, Execute refuses with kNoScriptText and
    // does not run an earlier chunk.
    scriptText_.clear();
    if (!started_) {
        return FailEngine(kNotStarted);
    }
    // The source text is passed as the chunk name, so Lua's error messages quote the start of the
    // script.
    const int status = luaL_loadbuffer(state_, text.data(), text.size(), text.c_str());
    if (status != 0) {
        return FailWithStatus(status);
    }
    scriptText_ = text;
    return true;
}

bool ScriptEngine::RunFile(const std::string& path) {
    if (!started_) {
        return FailEngine(kNotStarted);
    }
    const int status = DoFile(state_, path.c_str());
    return status == 0 || FailWithStatus(status);
}

bool ScriptEngine::Execute() {
    if (!started_) {
        return FailEngine(kNotStarted);
    }
    if (scriptText_.empty()) {
        return FailEngine(kNoScriptText);
    }
    // With nothing left to call, Lua would read below the bottom of the stack; calling nil
    // instead gives the interpreter's own "attempt to call" error.
    if (lua_gettop(state_) == 0) {
        lua_pushnil(state_);
    }
    // lua_pcall pops the chunk it runs, so nothing of it stays on the stack for a later Execute.
    const int status = lua_pcall(state_, 0, 0, 0);
    return status == 0 || FailWithStatus(status);
}

void ScriptEngine::ClearArgs() {
    arguments_.clear();
    resultType_ = ValueType::kNone;
    stringResult_.clear();
    numberResult_ = 0;
    boolResult_ = false;
}

void ScriptEngine::AddStringArg(const std::string& text) {
    arguments_.push_back({.kind = ValueType::kString, .text = text});
}

void ScriptEngine::AddNumberArg(double value) {
    arguments_.push_back({.kind = ValueType::kNumber, .number = value, .text = {}});
}

void ScriptEngine::AddBoolArg(bool flag) {
    arguments_.push_back({.kind = ValueType::kBoolean, .text = {}, .flag = flag});
}

bool ScriptEngine::Call(const std::string& name, int results) {
    if (!started_) {
        return FailEngine(kNotStarted);
    }
    // Lua does not grow its stack for the arguments and results of a call made from C.
    const int slots = static_cast<int>(arguments_.size()) + 1 + (results > 0 ? results : 0);
    if (!lua_checkstack(state_, slots)) {
        return FailEngine(kTooManyArguments);
    }
    // lua_pcall needs the function below its arguments, so the function is fetched before any
    // argument is pushed.
    GetGlobal(state_, name.c_str());
    PushArguments();
    const int status = lua_pcall(state_, static_cast<int>(arguments_.size()), results, 0);
    if (status != 0) {
        return FailWithStatus(status);
    }
    // When results is 0, the result fields keep their earlier values.
    if (results != 0) {
        TakeResult();
    }
    return true;
}

void ScriptEngine::SetError(int status) {
    errorCode_ = status;
    if (state_ == nullptr) {
        errorText_.clear();
        return;
    }
    // An empty stack gives an empty text instead of a read below the bottom of the stack.
    errorText_ = lua_gettop(state_) > 0 ? StringAt(state_, -1) : std::string();
    Pop(state_, -1);
}

std::string ScriptEngine::GetString(lua_State* state, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(state, index, &length);
    return std::string(text, length);
}

double ScriptEngine::GetNumber(lua_State* state, int index) {
    return luaL_checknumber(state, index);
}

std::int32_t ScriptEngine::GetInt(lua_State* state, int index) {
    return TruncateToInt32(luaL_checknumber(state, index));
}

void ScriptEngine::PushString(lua_State* state, const std::string& text) const {
    if (started_) {
        lua_pushlstring(state, text.data(), text.size());
    }
}

void ScriptEngine::PushNumber(lua_State* state, double value) const {
    if (started_) {
        lua_pushnumber(state, value);
    }
}

void ScriptEngine::PushBool(lua_State* state, bool flag) const {
    if (started_) {
        lua_pushboolean(state, flag);
    }
}

bool ScriptEngine::FailEngine(const char* text) {
    errorText_ = text;
    // Code 0 marks the engine's own failures, because every Lua error status is non-zero.
    errorCode_ = 0;
    return false;
}

bool ScriptEngine::FailWithStatus(int status) {
    SetError(status);
    return false;
}

void ScriptEngine::CloseState() {
    if (state_ != nullptr) {
        lua_close(state_);
        // Nulling the pointer lets Start, Stop and the destructor each call CloseState without
        // closing the state twice.
        state_ = nullptr;
    }
}

void ScriptEngine::PushArguments() {
    for (const CallArgument& argument : arguments_) {
        switch (argument.kind) {
            case ValueType::kNumber:
                lua_pushnumber(state_, argument.number);
                break;
            case ValueType::kString:
                lua_pushlstring(state_, argument.text.data(), argument.text.size());
                break;
            case ValueType::kBoolean:
                lua_pushboolean(state_, argument.flag);
                break;
            case ValueType::kNone:
                break;
        }
    }
}

void ScriptEngine::TakeResult() {
    // With all results wanted and none returned, the stack may hold nothing to look at.
    if (lua_gettop(state_) == 0) {
        return;
    }
    // lua_isnumber is tried first and is also true for numeric strings, so "12" comes back as the
    // number 12.
    if (lua_isnumber(state_, -1)) {
        resultType_ = ValueType::kNumber;
        numberResult_ = lua_tonumber(state_, -1);
    } else if (lua_isboolean(state_, -1)) {
        resultType_ = ValueType::kBoolean;
        boolResult_ = lua_toboolean(state_, -1);
    } else if (lua_isstring(state_, -1)) {
        resultType_ = ValueType::kString;
        stringResult_ = StringAt(state_, -1);
    } else {
        // A function that returns nothing while one result is wanted leaves nil here. The result
        // type then stays unchanged, which is kNone after ClearArgs.
        return;
    }
    // Only the taken value is popped. When results is -1 and several values came back, the others
    // stay on the stack.
    lua_pop(state_, 1);
}

}  // namespace script
