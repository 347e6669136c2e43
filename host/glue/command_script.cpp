// CommandScript over its own glue.
#include "host/glue/command_script.h"

#include "host/glue/engine_commands.h"

namespace host {

std::unique_ptr<CommandScript> CommandScript::Create(const std::string& scriptPath) {
    std::unique_ptr<CommandScript> runner(new CommandScript());
    // Commands are registered and the prefix set on the fresh glue before the script is loaded, so
    // loading happens on a fully set-up glue.
    runner->glue_ = ScriptGlue::Create();
    RegisterCommands(*runner->glue_);
    runner->glue_->SetPrefixFromFile(kScriptHeaderPath);
    runner->Load(scriptPath);
    return runner;
}

void CommandScript::Load(const std::string& path) { glue_->LoadScript(path); }

void CommandScript::Run() { glue_->Execute(); }

void CommandScript::Restart() { glue_->Start(); }

}  // namespace host
