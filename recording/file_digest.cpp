#include "recording/file_digest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "recording/digest.h"

namespace recording {

namespace {

// Closes the file however the digest ends.
struct OpenFile {
    int descriptor;
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }
};

}  // namespace

std::optional<FileDigest> DigestOfFileUpTo(const std::string& path, std::string& problem, std::uint64_t largest) {
    // Not blocking: opening a FIFO for reading would wait for a writer.
    const OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat status {};
    if (file.descriptor < 0 || ::fstat(file.descriptor, &status) != 0) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = "it is not a regular file";
        return std::nullopt;
    }
    FileDigest found;
    found.size = static_cast<std::uint64_t>(status.st_size);
    if (found.size > largest) return found;
    Digest digest;
    std::uint64_t read = 0;
    char buffer[1 << 16];
    for (ssize_t count; (count = ::read(file.descriptor, buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            problem = std::strerror(errno);
            return std::nullopt;
        }
        digest.Add(buffer, static_cast<std::size_t>(count));
        read += static_cast<std::uint64_t>(count);
    }
    // What was read, should the file have changed since it was measured.
    found.size = read;
    found.digest = digest.Value();
    return found;
}

std::optional<FileDigest> DigestOfFile(const std::string& path) {
    std::string problem;
    return DigestOfFileUpTo(path, problem, std::numeric_limits<std::uint64_t>::max());
}

}  // namespace recording
