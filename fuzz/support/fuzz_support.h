// What several fuzz targets share: a quiet standard output and a scratch file for readers that take paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz_support {

// Readers that print a line per record are exercised with their printing, but the terminal is spared it.
void SilenceStandardOutput();

// A file in a folder of the process's own, removed when the process ends, that each input is written to.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& fileName);
    // Replaces the file's content with the input and returns its path.
    const std::string& Hold(const std::uint8_t* data, std::size_t size) const;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace fuzz_support
