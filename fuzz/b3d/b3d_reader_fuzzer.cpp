// libFuzzer target: any byte string read as a B3D file, with the dump on, must either fill the
// model lists or raise a run-time error, never touch memory it does not own.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/support/fuzz_support.h"
#include "host/b3d/b3d_reader.h"
#include "platform/runtime_error.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceStandardOutput();  // the dump is exercised but not wanted on the terminal
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    try {
        b3d::ReadB3DStream(stream, true);
    } catch (const platform::RuntimeError&) {
        // Rejecting a malformed file with a run-time error is the reader's correct answer.
    }
    return 0;
}
