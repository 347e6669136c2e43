// CommandScript: a ready-made runner for engine scripts, with the script header in front of each script.
#pragma once

#include <memory>
#include <string>

#include "host/glue/script_glue.h"

namespace host {

// Relative to the current directory; a missing header leaves the prefix empty.
inline constexpr const char* kScriptHeaderPath = "Ascript/ScriptHeader.script";

class CommandScript {
public:
    // A runner with a glue of its own in which the engine commands are registered, the script
    // header read as the prefix and `scriptPath` loaded.
    static std::unique_ptr<CommandScript> Create(const std::string& scriptPath);

    // Load and Run report nothing: failures stay in the engine's error code and text.
    void Load(const std::string& path);
    void Run();
    // A fresh interpreter, without the commands until RegisterCommands is called on the glue again.
    void Restart();

    ScriptGlue& Glue() { return *glue_; }

private:
    CommandScript() = default;

    std::unique_ptr<ScriptGlue> glue_;
};

}  // namespace host
