// libFuzzer target: scripts calling the engine commands with any arguments, against the recording fake
// engine. A command must do its work or end with a Lua error, never touch memory it does not own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz/commands/command_calls.h"
#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/host_state.h"
#include "host/glue/engine_commands.h"
#include "host/glue/process_glue.h"
#include "tests/host/fake_engine/fake_engine.h"

namespace {

std::unique_ptr<testing_support::FakeEngine>& TheEngine() {
    static std::unique_ptr<testing_support::FakeEngine> engine;
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceStandardOutput();
    TheEngine() = std::make_unique<testing_support::FakeEngine>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TheEngine()->Forget();  // the call log would otherwise grow for the whole run
    host::ScriptGlue& glue = host::ProcessGlue();
    glue.Start();
    glue.RegisterWriteText();
    host::RegisterCommands(glue);
    if (glue.Engine().LoadString(fuzz_commands::ScriptOfCalls(
            std::string_view(reinterpret_cast<const char*>(data), size)))) {
        glue.Execute();  // a refused call is a Lua error inside its pcall, which the script steps over
    }
    fuzz_support::ForgetHostObjects();
    return 0;
}
