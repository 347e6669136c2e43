// Picture files made by other programs (ImageMagick's convert, ffmpeg) from a pattern the test knows,
// for the codecs to read back.
#pragma once

#include <OgreImage.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_pictures {

using Bytes = std::vector<unsigned char>;

// 7 x 4 pixels (an odd width, so that BMP rows are padded), 28 colours (more than a 4-bit palette
// holds), runs of one colour for run-length encoding, and a different alpha in each pixel.
struct Pattern {
    static constexpr std::uint32_t kWidth = 7;
    static constexpr std::uint32_t kHeight = 4;
    // Red, green, blue, alpha of the pixel at (x, y), y from the top.
    static std::uint32_t Rgba(std::uint32_t x, std::uint32_t y);
    // Grey pictures are made from the red channel alone.
    static unsigned char Grey(std::uint32_t x, std::uint32_t y) { return static_cast<unsigned char>(Rgba(x, y) >> 24); }
};

// How a picture is made: a command line of convert or ffmpeg, with {in} for the pattern and {out} for the
// file, then optionally turned into the other row order by hand.
enum class Source { kColour, kGrey };
enum class Reorder { kNone, kTgaBottomRowFirst, kBmpTopRowFirst };

struct Recipe {
    Source source;
    std::string command;
    Reorder reorder = Reorder::kNone;
};

// Makes the file in `folder` under `name` (whose extension tells the tools the format) and answers its bytes.
Bytes Make(const std::filesystem::path& folder, const std::string& name, const Recipe& recipe);

// Decodes the bytes as the engine does with a file of that extension ("" to go by the first bytes).
Ogre::Image Decode(const Bytes& file, const std::string& extension);

}  // namespace testing_pictures
