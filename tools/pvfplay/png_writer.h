// Writes 24-bit pictures as PNG files.
#pragma once

#include <cstdint>
#include <string>

namespace pvfplay {

// Writes a picture of width x height pixels given as red, green, blue rows from the top row down.
// Throws platform::RuntimeError when the file cannot be written.
void WritePng(const std::string& fileName, const std::uint8_t* rgbRows, int width, int height);

}  // namespace pvfplay
