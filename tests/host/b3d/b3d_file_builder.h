// Builds B3D file bytes from readable pieces, so a test shows its input beside its expectations.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unistd.h>

namespace b3d::testing {

inline std::string Int(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
            static_cast<char>(bits >> 24)};
}

inline std::string Ints(std::initializer_list<std::int32_t> values) {
    std::string bytes;
    for (const std::int32_t value : values) {
        bytes += Int(value);
    }
    return bytes;
}

inline std::string Reals(std::initializer_list<float> values) {
    std::string bytes;
    for (const float value : values) {
        std::int32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        bytes += Int(bits);
    }
    return bytes;
}

inline std::string CString(std::string_view text) {
    return std::string(text) + '\0';
}

// A chunk whose size field counts exactly the content given.
inline std::string Chunk(std::string_view tag, const std::string& content) {
    return std::string(tag) + Int(static_cast<std::int32_t>(content.size())) + content;
}

inline std::string B3DFile(std::int32_t version, const std::string& chunks) {
    return Chunk("BB3D", Int(version) + chunks);
}

// A file in the temporary folder that is removed when the test ends.
class TempFile {
public:
    TempFile(std::string_view name, const std::string& bytes)
        : path_(std::filesystem::temp_directory_path() /
                ("b3d_" + std::to_string(::getpid()) + "_" + std::string(name))) {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TempFile() { std::filesystem::remove(path_); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

}  // namespace b3d::testing
