// The shared pieces of the fuzz targets.
#include "fuzz/support/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace fuzz_support {

void SilenceStandardOutput() {
    // When reopening fails, only a message goes to standard error and output is left as it was.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::perror("/dev/null");
}

namespace {

// Empty until MakeProcessFolder first runs. Being a function-local static, it exists before any
// static ScratchFile asks for it.
std::filesystem::path& ProcessFolder() {
    static std::filesystem::path folder;
    return folder;
}

void RemoveProcessFolder() {
    std::error_code ignored;  // the system's cleaning of its temporary folder takes anything left
    std::filesystem::remove_all(ProcessFolder(), ignored);
}

const std::filesystem::path& MakeProcessFolder() {
    if (ProcessFolder().empty()) {
        // mkdtemp replaces the trailing XXXXXX in place, so afterwards pattern holds the path of
        // the folder it made.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillon-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
        ProcessFolder() = pattern;
        // Registered only once, because this branch runs only while the folder is still empty.
        std::atexit(RemoveProcessFolder);
    }
    return ProcessFolder();
}

}  // namespace

ScratchFile::ScratchFile(const std::string& fileName) : path_((MakeProcessFolder() / fileName).string()) {}

const std::string& ScratchFile::Hold(const std::uint8_t* data, std::size_t size) const {
    std::ofstream file(path_, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A failed write throws rather than leave a reader looking at the previous input's bytes.
    if (!file.flush()) throw std::runtime_error("cannot write the fuzz input to " + path_);
    return path_;
}

}  // namespace fuzz_support
