#include "recording/file_digest.h"

#include <fstream>

#include "recording/digest.h"

namespace recording {

std::optional<FileDigest> DigestOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    Digest digest;
    FileDigest found;
    char buffer[1 << 16];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        const auto count = static_cast<std::size_t>(file.gcount());
        digest.Add(buffer, count);
        found.size += count;
    }
    found.digest = digest.Value();
    return found;
}

}  // namespace recording
