// Decodes the little-endian integers and reals of bytes already taken from a B3D file.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

namespace b3d {

class FieldCursor {
public:
    explicit FieldCursor(const char* bytes) : next_(bytes) {}

    std::int32_t Int() { return static_cast<std::int32_t>(NextWord()); }
    float Real() { return std::bit_cast<float>(NextWord()); }

    std::string Chars(std::size_t count) {
        std::string text(next_, count);
        next_ += count;
        return text;
    }

private:
    // Assembled byte by byte so the file's byte order holds on any machine.
    std::uint32_t NextWord() {
        const auto* b = reinterpret_cast<const unsigned char*>(next_);
        next_ += 4;
        return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
               std::uint32_t{b[3]} << 24;
    }

    const char* next_;
};

}  // namespace b3d
