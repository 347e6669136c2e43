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
    std::uint64_t digest = 0;  // of its bytes; 0 when there were more than the reader reads
};

// The regular file at `path`: its size, and the digest of its bytes when it holds at most `largest`.
// Nothing, with `problem` saying why, for a path that cannot be opened or that is not a regular file
// (a FIFO or a device, which reading would block on, drain or never finish).
RECORDING_API std::optional<FileDigest> DigestOfFileUpTo(const std::string& path, std::string& problem,
                                                         std::uint64_t largest);
// The same for a file read whole; nothing when it cannot be read or is not a regular file.
RECORDING_API std::optional<FileDigest> DigestOfFile(const std::string& path);

}  // namespace recording
