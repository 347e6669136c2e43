// libFuzzer target: any byte string read as a PVF file, frame by frame to its end, must either give
// its frames or raise a run-time error, never touch memory it does not own. PVF files come from anywhere.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/runtime_error.h"
#include "tools/pvfmake/pvf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        pvf::PvfReader reader(std::span<const std::uint8_t>(data, size), "fuzz input");
        while (reader.NextFrame()) {
        }
    } catch (const platform::RuntimeError&) {
        // Rejecting a malformed file with a run-time error is the reader's correct answer.
    }
    return 0;
}
