// The size and digest of a file's bytes: what a recording keeps of a file a call read, and what a replay
// checks the file it finds against.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "recording/recording_api.h"

namespace recording {

struct FileDigest {
    std::uint64_t size = 0;
    std::uint64_t digest = 0;
};

// Nothing when the file cannot be read.
RECORDING_API std::optional<FileDigest> DigestOfFile(const std::string& path);

}  // namespace recording
