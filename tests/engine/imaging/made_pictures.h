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

// A picture the test draws itself: red, green, blue and alpha of the pixel at (x, y), y from the top.
// Grey pictures are made from the red channel alone.
struct Picture {
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t (*rgba)(std::uint32_t x, std::uint32_t y);

    unsigned char Grey(std::uint32_t x, std::uint32_t y) const { return static_cast<unsigned char>(rgba(x, y) >> 24); }
};

// 7 x 4 pixels (an odd width, so that BMP rows are padded), 28 colours (more than a 4-bit palette
// holds), runs of one colour for run-length encoding, and a different alpha in each pixel.
extern const Picture kPattern;
// The pattern with every pixel opaque.
extern const Picture kOpaquePattern;
// The same size in 3 colours and in 2, for the palettes of fewer bits.
extern const Picture kThreeColours;
extern const Picture kTwoColours;

// How a picture is made: a command line of convert or ffmpeg, with {in} for the pattern and {out} for the
// file, then optionally changed by hand into what no tool writes: the other row order, or a 32-bit BMP
// whose fourth byte is 0 in every pixel (as writers that keep no alpha leave it).
enum class Source { kColour, kGrey };
enum class Change { kNone, kTgaBottomRowFirst, kBmpTopRowFirst, kBmpFourthByteZero };

struct Recipe {
    Source source;
    std::string command;
    Change change = Change::kNone;
};

// Makes the file of `picture` in `folder` under `name` (whose extension tells the tools the format) and
// answers its bytes.
Bytes Make(const std::filesystem::path& folder, const std::string& name, const Recipe& recipe,
           const Picture& picture = kPattern);

// What follows the last dot of a file name, by which the engine picks a codec.
inline std::string ExtensionOf(const std::string& name) { return name.substr(name.rfind('.') + 1); }

// Decodes the bytes as the engine does with a file of that extension ("" to go by the first bytes).
Ogre::Image Decode(const Bytes& file, const std::string& extension);

}  // namespace testing_pictures
