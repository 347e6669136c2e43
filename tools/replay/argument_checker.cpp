/*
 * Reads past a recorded call's arguments without keeping them. It reports array lengths so the
 * check functions can compare them with the extents the other arguments give, and it looks up a
 * function's table entry by name. A length equal to recording::kAbsent stands for a null pointer
 * and has no bytes after it.
 */
#include "tools/replay/replay_table.h"

#include "recording/recording_error.h"

namespace replay {

void ArgumentChecker::Text() {
    const std::uint32_t length = reader_.U32("a text argument");
    if (length != recording::kAbsent) reader_.Raw(length, "a text argument");
}

std::optional<std::size_t> ArgumentChecker::Block() {
    const std::uint32_t length = reader_.U32("an array argument");
    if (length == recording::kAbsent) return std::nullopt;
    reader_.Raw(length, "an array argument");
    return length;
}

// A null block (no length) always passes.
void ArgumentChecker::Holds(const char* name, std::optional<std::size_t> length, std::size_t expected) {
    if (!length || *length == expected) return;
    throw recording::RecordingError("the array \"" + std::string(name) + "\" holds " + std::to_string(*length) +
                                    " bytes, where its count, stride and size make " + std::to_string(expected));
}

// Scans the library's table in order and returns the first entry whose name matches.
const ReplayFunction* FindFunction(recording::Library library, const std::string& name) {
    const LibraryFunctions& table = kLibraryFunctions[static_cast<std::size_t>(library)];
    for (std::size_t i = 0; i < table.count; ++i) {
        if (name == table.functions[i].name) return &table.functions[i];
    }
    return nullptr;
}

}  // namespace replay
