// A temporary file beside the target, renamed over it once it is complete.
#include "tools/pvfmake/pending_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/runtime_error.h"

namespace pvf {

namespace {

// Two pending files of one process for the same target must not share a temporary name.
std::string TemporaryName(const std::string& fileName) {
    // Atomic so that threads making pending files at the same time still get distinct numbers;
    // with process id 4242, "out.pvf" becomes "out.pvf.part4242-0", then "out.pvf.part4242-1".
    static std::atomic<unsigned> made{0};
    return fileName + ".part" + std::to_string(getpid()) + "-" + std::to_string(made++);
}

[[noreturn]] void RefusedWrite() { throw platform::RuntimeError("Error writing to stream"); }

}  // namespace

PendingFile::PendingFile(std::string fileName) : fileName_(std::move(fileName)) { OpenTemporary(); }

PendingFile::~PendingFile() { Discard(); }

void PendingFile::OpenTemporary() {
    temporary_ = TemporaryName(fileName_);
    // O_EXCL makes the open fail rather than reuse a name that another file already holds.
    descriptor_ = open(temporary_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        throw platform::RuntimeError("Cannot create \"" + fileName_ + "\": " + std::strerror(errno));
    }
}

void PendingFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (published_) CopyPublished();
    while (!bytes.empty()) {
        const ssize_t written = pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        // A write cut short by a signal is retried; zero bytes written counts as refused, so the
        // loop cannot spin forever.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) RefusedWrite();
        // pwrite may take only part of the bytes, so the rest goes on at the advanced offset.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        offset += static_cast<std::uint64_t>(written);
    }
}

void PendingFile::CopyPublished() {
    // The descriptor now belongs to the published file; clearing the members lets OpenTemporary
    // make a fresh temporary name and descriptor, and the old descriptor is closed on every path.
    const int published = descriptor_;
    descriptor_ = -1;
    published_ = false;
    try {
        OpenTemporary();
        loff_t from = 0;
        loff_t to = 0;
        for (;;) {
            // copy_file_range advances from and to itself, so the loop copies up to 1 << 30 bytes
            // per call until a call returns 0 at the end of the published file.
            const ssize_t copied = copy_file_range(published, &from, descriptor_, &to, 1 << 30, 0);
            if (copied < 0 && errno == EINTR) continue;
            if (copied < 0) RefusedWrite();
            if (copied == 0) break;
        }
    } catch (...) {
        close(published);
        throw;
    }
    close(published);
}

void PendingFile::Publish() {
    if (published_) CopyPublished();
    // rename swaps in the new file in one step, so fileName_ holds either the earlier file or the
    // whole new one.
    if (std::rename(temporary_.c_str(), fileName_.c_str()) != 0) {
        throw platform::RuntimeError("Cannot replace \"" + fileName_ + "\": " + std::strerror(errno));
    }
    published_ = true;
}

void PendingFile::Discard() {
    if (descriptor_ < 0) return;
    close(descriptor_);
    descriptor_ = -1;
    // After a Publish the temporary name is the published file itself, so it is closed but not
    // removed.
    if (!published_) unlink(temporary_.c_str());
}

}  // namespace pvf
