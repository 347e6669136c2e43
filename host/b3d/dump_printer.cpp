// Formats the dump lines; every line ends in CR LF through the console.
#include "host/b3d/dump_printer.h"

#include <cstdio>
#include <utility>

#include "platform/console.h"

namespace b3d {

DumpPrinter::DumpPrinter(bool enabled, std::string indent) : enabled_(enabled), indent_(std::move(indent)) {}

DumpPrinter DumpPrinter::Nested() const {
    return DumpPrinter(enabled_, enabled_ ? indent_ + "    " : std::string());
}

void DumpPrinter::Line(std::string_view text) const {
    if (enabled_) {
        platform::PrintLine(indent_ + std::string(text));
    }
}

void DumpPrinter::ChunkHeader(std::string_view tag, std::int64_t size) const {
    if (enabled_) {
        Line("Chunk:" + std::string(tag) + " (Size:" + std::to_string(size) + ")");
    }
}

void DumpPrinter::Count(std::int64_t count, std::string_view noun) const {
    if (enabled_) {
        Line(std::to_string(count) + std::string(noun));
    }
}

void DumpPrinter::Animation(std::int32_t flags, std::int32_t frames, float frameRate) const {
    if (enabled_) {
        Line(std::to_string(flags) + " " + std::to_string(frames) + " " + FormatFrameRate(frameRate));
    }
}

std::string FormatFrameRate(float frameRate) {
    // Large enough for any double in this format, including "-inf" and exponents.
    char text[48];
    std::snprintf(text, sizeof text, "%#.9g", static_cast<double>(frameRate));
    return text;
}

}  // namespace b3d
