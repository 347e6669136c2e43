// ScriptGlue: file reading and printing around the engine it forwards to.
#include "host/glue/script_glue.h"

#include "host/glue/file_bytes.h"
#include "host/glue/write_text.h"
#include "platform/console.h"

namespace host {

std::unique_ptr<ScriptGlue> ScriptGlue::Create() {
    // The constructor is private, so Create is the only way to get a glue, and WriteText is always
    // registered before the caller sees it.
    std::unique_ptr<ScriptGlue> glue(new ScriptGlue());
    glue->RegisterWriteText();
    return glue;
}

bool ScriptGlue::SetPrefixFromFile(const std::string& path) {
    std::optional<std::string> text = ReadFileBytes(path);
    if (!text) return false;
    // The old prefix is replaced, not added to, and stays until ClearPrefix or the next successful
    // SetPrefixFromFile.
    prefix_ = std::move(*text);
    platform::PrintLine("Set Prefix:" + prefix_);
    return true;
}

void ScriptGlue::ClearPrefix() { prefix_.clear(); }

bool ScriptGlue::LoadScript(const std::string& path) {
    std::optional<std::string> text = ReadFileBytes(path);
    if (!text) return false;
    // The prefix and the text are joined with no separator. A prefix whose last line has no
    // newline therefore runs into the script's first line.
    const std::string chunk = prefix_ + *text;
    engine_.LoadString(chunk);
    platform::PrintLine(chunk);
    return true;
}

std::string ScriptGlue::GetString(lua_State* state, int index) const { return engine_.GetString(state, index); }

void ScriptGlue::PushString(lua_State* state, const std::string& text) const { engine_.PushString(state, text); }

double ScriptGlue::GetNumber(lua_State* state, int index) const { return engine_.GetNumber(state, index); }

void ScriptGlue::PushNumber(lua_State* state, float value) const {
    // The float is widened to double, so 0.1f reaches Lua as 0.100000001490116…, not 0.1.
    engine_.PushNumber(state, static_cast<double>(value));
}

void ScriptGlue::Execute() { engine_.Execute(); }

void ScriptGlue::RegisterWriteText() { engine_.Register(WriteText, "WriteText"); }

// Registration goes into the current interpreter only; after Start, the caller must register
// functions again.
void ScriptGlue::Register(lua_CFunction function, const std::string& name) { engine_.Register(function, name); }

void ScriptGlue::Start() { engine_.Start(); }

void ScriptGlue::Stop() { engine_.Stop(); }

}  // namespace host
