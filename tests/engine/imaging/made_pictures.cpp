// Picture files made by other programs from a pattern the test knows.
#include "tests/engine/imaging/made_pictures.h"

#include <OgreDataStream.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_pictures {

namespace {

namespace fs = std::filesystem;

// Reads four bytes at `at` as an unsigned little-endian number, the byte order of BMP headers.
// operator[] does not check bounds, so at + 3 must lie inside `bytes`.
std::uint32_t Little32(const Bytes& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
}

// The pattern as a PAM file (PGM for grey), which both tools read; `flipped` writes the bottom row first.
void WritePicture(const fs::path& file, const Picture& picture, Source source, bool flipped) {
    std::ofstream out(file, std::ios::binary);
    const bool grey = source == Source::kGrey;
    // P5 is binary PGM with one byte a pixel and a plain size header. P7 is PAM, whose header
    // names width, height, depth and tuple type in fields up to ENDHDR.
    out << (grey ? "P5\n" : "P7\n");
    if (grey) {
        out << picture.width << ' ' << picture.height << "\n255\n";
    } else {
        out << "WIDTH " << picture.width << "\nHEIGHT " << picture.height
            << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    }
    for (std::uint32_t row = 0; row < picture.height; ++row) {
        // When flipped, the first row written is the picture's bottom row: for height 4, rows 0..3
        // write y = 3, 2, 1, 0.
        const std::uint32_t y = flipped ? picture.height - 1 - row : row;
        for (std::uint32_t x = 0; x < picture.width; ++x) {
            if (grey) {
                out.put(static_cast<char>(picture.Grey(x, y)));
                continue;
            }
            const std::uint32_t rgba = picture.rgba(x, y);
            // Puts red, green, blue, then alpha, the packed value's high byte first, as DEPTH 4
            // RGB_ALPHA expects.
            for (int shift : {24, 16, 8, 0}) out.put(static_cast<char>(rgba >> shift));
        }
    }
}

Bytes ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Takes the whole file as raw bytes. A file that cannot be opened gives an empty vector.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    // Only the first occurrence of `from` is replaced.
    text.replace(text.find(from), from.size(), to);
}

}  // namespace

namespace {

// The first three pixels of the top row are alike, and so are the last four of the bottom row.
std::uint32_t PatternRgba(std::uint32_t x, std::uint32_t y) {
    // Numbers pixels in reading order across the width of 7. The two overrides make runs of one
    // index: row 0, x 0..2 all get 0, and row 3, x 3..6 all get 3 * 7 + 3 = 24.
    std::uint32_t i = y * 7 + x;
    if (y == 0 && x < 3) i = 0;
    if (y == 3 && x >= 3) i = y * 7 + 3;
    // Each channel is its own linear function of the index mod 256, and alpha falls by 8 per
    // index. The largest index used is 24, whose alpha is 255 - 192 = 63, so alpha never wraps.
    return (i * 37 + 20) % 256 << 24 | (i * 91 + 5) % 256 << 16 | (i * 53 + 200) % 256 << 8 | (255 - i * 8);
}

// Forces the low byte, alpha, to 255 and keeps the colour.
std::uint32_t OpaquePatternRgba(std::uint32_t x, std::uint32_t y) { return PatternRgba(x, y) | 0xff; }

std::uint32_t ThreeColoursRgba(std::uint32_t x, std::uint32_t y) {
    constexpr std::uint32_t kColours[] = {0x20c040ff, 0xf0f0f0ff, 0x1040a0ff};
    // (x + 2y) mod 3 shifts each row's start by two colours: (0,0) takes the first, (1,0) the
    // second, (0,1) the third.
    return kColours[(x + 2 * y) % 3];
}

std::uint32_t TwoColoursRgba(std::uint32_t x, std::uint32_t y) {
    // Columns 0, 3 and 6 and the whole of row 2 take the first colour. For example (1,1) gives 2,
    // which is not 0, so it takes the second.
    return (x * y + x) % 3 == 0 ? 0xe0a010ff : 0x102030ff;
}

}  // namespace

// All four pictures are 7 x 4; the decoding test checks sizes against kPattern alone and relies on
// this.
const Picture kPattern{7, 4, PatternRgba};
const Picture kOpaquePattern{7, 4, OpaquePatternRgba};
const Picture kThreeColours{7, 4, ThreeColoursRgba};
const Picture kTwoColours{7, 4, TwoColoursRgba};

Bytes Make(const fs::path& folder, const std::string& name, const Recipe& recipe, const Picture& picture) {
    // A picture made in the other row order is made from the pattern upside down, and its header then
    // says that order: no tool writes it.
    const bool flipped = recipe.change == Change::kTgaBottomRowFirst || recipe.change == Change::kBmpTopRowFirst;
    // The source file is the output name with .pgm or .pam added, so the tool knows the input
    // format from that extension.
    const fs::path in = folder / (name + (recipe.source == Source::kGrey ? ".pgm" : ".pam"));
    const fs::path out = folder / name;
    WritePicture(in, picture, recipe.source, flipped);
    std::string command = recipe.command;
    Replace(command, "{in}", "'" + in.string() + "'");
    Replace(command, "{out}", "'" + out.string() + "'");
    // The tool's output is discarded. Any nonzero exit becomes an exception naming the command.
    if (std::system((command + " > /dev/null 2>&1").c_str()) != 0) throw std::runtime_error("failed: " + command);
    Bytes bytes = ReadAll(out);
    if (recipe.change == Change::kTgaBottomRowFirst) {
        // Byte 17 is the TGA image descriptor. Clearing bit 5, the top-left origin bit, makes the
        // header claim bottom row first; the pixels were written flipped, so the decoded picture
        // is still the pattern.
        bytes.at(17) &= static_cast<unsigned char>(~0x20u);
    } else if (recipe.change == Change::kBmpTopRowFirst) {
        // The BMP height at offset 22 is signed, and a negative height means top row first. The
        // negation is written back little-endian, so height 4 becomes 0xfffffffc.
        const auto height = static_cast<std::int32_t>(Little32(bytes, 22));
        const auto negated = static_cast<std::uint32_t>(-height);
        for (int byte = 0; byte < 4; ++byte) bytes.at(22 + static_cast<std::size_t>(byte)) = static_cast<unsigned char>(negated >> (8 * byte));
    } else if (recipe.change == Change::kBmpFourthByteZero) {
        // Offset 10 holds where the pixels start. From there, every fourth byte is the byte after
        // blue, green and red of a 32-bit pixel, and each one up to the end is set to 0.
        for (std::size_t at = Little32(bytes, 10) + 3; at < bytes.size(); at += 4) bytes[at] = 0;
    }
    return bytes;
}

Ogre::Image Decode(const Bytes& file, const std::string& extension) {
    // freeOnClose is false, so the stream leaves the vector's memory to the vector; `file` must
    // outlive the load.
    Ogre::DataStreamPtr stream(
        new Ogre::MemoryDataStream(const_cast<unsigned char*>(file.data()), file.size(), false, true));
    Ogre::Image image;
    image.load(stream, extension);
    return image;
}

}  // namespace testing_pictures
