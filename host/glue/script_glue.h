// ScriptGlue: a script engine with a prefix put in front of every script it loads from a file.
#pragma once

#include <memory>
#include <string>

#include "host/script/script_engine.h"

namespace host {

class ScriptGlue {
public:
    // A glue with a new started engine in which "WriteText" is registered.
    static std::unique_ptr<ScriptGlue> Create();

    ScriptGlue(const ScriptGlue&) = delete;
    ScriptGlue& operator=(const ScriptGlue&) = delete;

    // Makes the whole file the prefix and prints "Set Prefix:" with it. false, with nothing
    // printed and the prefix kept, when the file cannot be read.
    bool SetPrefixFromFile(const std::string& path);
    void ClearPrefix();
    // Compiles prefix + file text as one chunk and prints that text, whether or not it compiled
    // (the engine keeps the compile error). false, with nothing printed, when the file cannot be read.
    bool LoadScript(const std::string& path);

    std::string GetString(lua_State* state, int index) const;
    void PushString(lua_State* state, const std::string& text) const;
    double GetNumber(lua_State* state, int index) const;
    void PushNumber(lua_State* state, float value) const;

    // Runs the loaded chunk; a failure stays in the engine's error code and text.
    void Execute();
    void RegisterWriteText();
    void Register(lua_CFunction function, const std::string& name);
    // A fresh interpreter: every function registered so far is gone.
    void Start();
    void Stop();

    const std::string& Prefix() const { return prefix_; }
    script::ScriptEngine& Engine() { return engine_; }
    const script::ScriptEngine& Engine() const { return engine_; }

private:
    ScriptGlue() = default;

    std::string prefix_;
    script::ScriptEngine engine_;
};

}  // namespace host
