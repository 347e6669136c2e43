// A file written beside its final name and renamed over it once it is whole.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace pvf {

// A temporary file beside `fileName` that takes writes at any offset and is renamed over `fileName`
// by Publish. Until then an earlier file of that name stays as it was; a file dropped unpublished is
// removed. Writes after a Publish go to a fresh copy, so a published file never changes.
class PendingFile {
public:
    // Throws platform::RuntimeError ("Cannot create \"fileName\": reason") when the file cannot be made.
    explicit PendingFile(std::string fileName);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Throws platform::RuntimeError "Error writing to stream" when the file system refuses the bytes.
    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // Renames the file over `fileName`. Throws platform::RuntimeError ("Cannot replace ...") when it cannot.
    void Publish();

private:
    void OpenTemporary();
    void CopyPublished();
    void Discard();

    std::string fileName_;
    std::string temporary_;
    int descriptor_ = -1;
    bool published_ = false;
};

}  // namespace pvf
