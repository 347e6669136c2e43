// libFuzzer target: any bytes as a scene description file, loaded against the recording fake engine.
// The loader must make its objects or raise a run-time error, never touch memory it does not own.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/host_state.h"
#include "host/scene_loader/scene_loader.h"
#include "platform/runtime_error.h"
#include "tests/host/fake_engine/fake_engine.h"

namespace {

struct Harness {
    testing_support::FakeEngine engine;
    fuzz_support::ScratchFile file{"scene.xml"};
    host::SceneLoader loader = host::SceneLoader::Create();
};

std::unique_ptr<Harness>& TheHarness() {
    static std::unique_ptr<Harness> harness;
    return harness;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceStandardOutput();
    TheHarness() = std::make_unique<Harness>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness& harness = *TheHarness();
    harness.engine.Forget();  // the call log would otherwise grow for the whole run
    try {
        harness.loader.Load(harness.file.Hold(data, size));
    } catch (const platform::RuntimeError&) {
        // Refusing a damaged description with a run-time error is the loader's correct answer.
    }
    fuzz_support::ForgetHostObjects();
    return 0;
}
