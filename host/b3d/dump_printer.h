// The indented dump of a B3D chunk tree, printed on standard output while the file is read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace b3d {

// Prints lines at one indent, or nothing when the dump is off.
class DumpPrinter {
public:
    DumpPrinter(bool enabled, std::string indent);

    bool Enabled() const { return enabled_; }

    // The printer for what lies inside a chunk: four blanks deeper.
    DumpPrinter Nested() const;

    void Line(std::string_view text) const;
    void ChunkHeader(std::string_view tag, std::int64_t size) const;
    void Count(std::int64_t count, std::string_view noun) const;
    void Animation(std::int32_t flags, std::int32_t frames, float frameRate) const;

private:
    bool enabled_;
    std::string indent_;
};

// The frame rate as the dump shows it: nine significant digits, decimal point and trailing zeros kept.
std::string FormatFrameRate(float frameRate);

}  // namespace b3d
