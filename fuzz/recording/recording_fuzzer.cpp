// libFuzzer target: any bytes as a recording, read record by record as quillon-replay reads it before
// it replays anything, each call record decoded, its arguments and result written out as a divergence
// report or --print shows them, and its arguments checked against their types and extents. A damaged, cut, foreign or newer file must end in a
// RecordingError that says what is wrong; any other exception escapes and libFuzzer reports it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "recording/call_record.h"
#include "recording/recording_error.h"
#include "recording/recording_reader.h"
#include "tools/replay/replay_table.h"
#include "tools/replay/value_text.h"

namespace {

// The call's values as the report writes them, read in the types of the function the record names,
// whatever its bytes say, and checked as the replay checks them before it runs anything.
void WriteOut(const recording::CallFields& call) {
    const replay::ReplayFunction* function = replay::FindFunction(call.library, call.function);
    if (function == nullptr) return;
    replay::ArgumentsText(function->parameters, call.arguments);
    replay::ResultText(function->result, call.result);
    replay::ArgumentChecker arguments(call.arguments);
    function->check(arguments);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        recording::RecordingReader reader("fuzz.rec", std::string(reinterpret_cast<const char*>(data), size));
        for (recording::Record record; reader.Next(record);) {
            if (record.kind == recording::RecordKind::Call) WriteOut(recording::DecodeCall(record.payload));
        }
    } catch (const recording::RecordingError&) {
        // The refusal a person sees.
    }
    return 0;
}
