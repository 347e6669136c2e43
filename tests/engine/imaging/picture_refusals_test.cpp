// Files whose headers disagree with their data, that end early, or whose pictures are too large: each
// codec refuses them with the engine's exception, whose text names the format and the reason. Each is
// a good file made by convert or ffmpeg, then damaged in one place.
#include <OgreException.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/imaging/codecs.h"
#include "tests/engine/imaging/made_pictures.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_pictures::Bytes;
using testing_pictures::Recipe;
using testing_pictures::Change;
using testing_pictures::Source;
using Damage = std::function<void(Bytes&)>;

// Keeps the first `bytes` bytes, or the whole file when it is shorter.
Damage Keep(std::size_t bytes) {
    return [=](Bytes& file) { file.resize(std::min(file.size(), bytes)); };
}
// Drops the last `bytes` bytes; the file must be at least that long.
Damage DropLast(std::size_t bytes) {
    return [=](Bytes& file) { file.resize(file.size() - bytes); };
}
Damage SetByte(std::size_t at, unsigned char value) {
    // at() throws std::out_of_range when the offset lies past the file's end.
    return [=](Bytes& file) { file.at(at) = value; };
}
// Writes the low `bytes` bytes of value little-endian, negative values as two's complement: -16385
// in 4 bytes becomes 0xffffbfff.
Damage SetLittle(std::size_t at, std::int64_t value, int bytes) {
    return [=](Bytes& file) {
        for (int byte = 0; byte < bytes; ++byte) {
            file.at(at + static_cast<std::size_t>(byte)) = static_cast<unsigned char>(static_cast<std::uint64_t>(value) >> (8 * byte));
        }
    };
}
// Big-endian, the order JPEG and PNG use: 16385 in 2 bytes becomes 0x40, 0x01.
void SetBig(Bytes& file, std::size_t at, std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) {
        file.at(at + static_cast<std::size_t>(byte)) = static_cast<unsigned char>(value >> (8 * (bytes - 1 - byte)));
    }
}
// The end of a JPEG file's data cut off, its end marker kept: the data ends before the picture does.
Damage CutJpegDataKeepingItsEnd(std::size_t bytes) {
    // Dropping 12 bytes removes the old end marker and 10 bytes of data. Putting 0xff 0xd9 back
    // leaves a well-formed ending, so only the data is short.
    return [=](Bytes& file) {
        file.resize(file.size() - bytes);
        file.insert(file.end(), {0xff, 0xd9});
    };
}
// The width in a JPEG file's start-of-frame segment (baseline or progressive).
Damage JpegWidth(std::uint32_t width) {
    return [=](Bytes& file) {
        // Starts after the 2-byte start-of-image marker. The width follows the marker (2), the
        // length (2), the precision (1) and the height (2), so it sits at at + 7. The bound at + 9
        // < size keeps both width bytes inside.
        for (std::size_t at = 2; at + 9 < file.size(); ++at) {
            // Only the first start-of-frame found is changed; returning ends the lambda.
            if (file[at] == 0xff && (file[at + 1] == 0xc0 || file[at + 1] == 0xc2)) return SetBig(file, at + 7, width, 2);
        }
        // Records a fatal failure when the loop finds no frame header. It returns only from the
        // lambda, so the test goes on to decode the undamaged file.
        FAIL() << "no start of frame";
    };
}
// The width in a PNG file's header chunk, with the chunk's checksum made right again.
Damage PngWidth(std::uint32_t width) {
    return [=](Bytes& file) {
        // After the 8-byte signature come the IHDR length and type, so the width is at offset 16.
        SetBig(file, 16, width, 4);
        // The CRC covers the chunk type and its 13 data bytes, 17 bytes from offset 12, and is
        // stored right after them at 29. With the CRC right, the codec can only refuse on the
        // size.
        SetBig(file, 29, static_cast<std::uint32_t>(crc32(0, &file[12], 17)), 4);
    };
}

struct RefusalCase {
    const char* name;
    const char* file;
    Recipe recipe;
    Damage damage;
    // Text that must appear anywhere in the exception's description.
    const char* message;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.name; }

class PictureRefusalTest : public ::testing::TestWithParam<RefusalCase> {
protected:
    static void SetUpTestSuite() { imaging::UsePictureCodecs(); }
};

TEST_P(PictureRefusalTest, RefusesWithTheFormatAndTheReason) {
    const RefusalCase& refusal = GetParam();
    // The picture is always the 7 x 4 pattern; the offsets and counts in the cases rely on that.
    Bytes file = testing_pictures::Make(testing_support::TestTempFolder("made-"), refusal.file, refusal.recipe);
    refusal.damage(file);
    try {
        testing_pictures::Decode(file, testing_pictures::ExtensionOf(refusal.file));
        // Reached only if decoding did not throw. Exceptions other than Ogre::Exception escape and
        // fail the test as errors.
        FAIL() << "decoded";
    } catch (const Ogre::Exception& error) {
        EXPECT_NE(error.getDescription().find(refusal.message), std::string::npos) << error.getDescription();
    }
}

const Recipe kTga{Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgr24 -rle 0 {out}"};
const Recipe kTgaRuns{Source::kColour, "convert {in} -alpha off -orient TopLeft -compress RLE {out}"};
const Recipe kBmp{Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgr24 {out}"};
const Recipe kBmpPalette{Source::kColour, "convert {in} -alpha off -type Palette -compress None {out}"};
const Recipe kJpeg{Source::kColour, "convert {in} -alpha off -quality 100 {out}"};
const Recipe kProgressiveJpeg{Source::kColour, "convert {in} -alpha off -quality 100 -interlace Plane {out}"};
const Recipe kPng{Source::kColour, "convert {in} {out}"};

// 16384 is the longest side allowed; each too-long case sets one past it.
constexpr const char* kTooLong = "no side may be longer than 16384";
// 18 + 84 = 102 bytes, so Keep(kTgaPixelsEnd - 1) cuts the last pixel short by one byte.
constexpr std::size_t kTgaPixelsEnd = 18 + 7 * 4 * 3;  // header, no identifier, 3 bytes a pixel

// TGA offsets: 2 image type, 12 and 14 width and height, 16 bits a pixel, 18 the first run header
// (0xff means a run of 128). BMP offsets: 10 pixel start, 14 header size, 18 and 22 width and
// height, 30 compression, 46 palette size. The worked counts come from these: 7 x 40 x 3 = 840,
// and 21-byte rows padded to 24 make 24 x 400 = 9600.
INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, PictureRefusalTest,
    ::testing::Values(
        RefusalCase{"TgaCutInTheHeader", "a.tga", kTga, Keep(10), "TGA: the file ends inside the header"},
        RefusalCase{"TgaCutInThePixels", "a.tga", kTga, Keep(kTgaPixelsEnd - 1), "TGA: the file ends inside the picture"},
        RefusalCase{"TgaTallerThanItsData", "a.tga", kTga, SetLittle(14, 40, 2),
                    "TGA: the file ends inside the picture: 7 x 40 pixels need at least 840 bytes"},
        RefusalCase{"TgaTooWide", "a.tga", kTga, SetLittle(12, 16385, 2), kTooLong},
        RefusalCase{"TgaRunPastThePicture", "a.tga", kTgaRuns, SetByte(18, 0xff),
                    "TGA: a run of 128 pixels goes past the end of the picture"},
        RefusalCase{"TgaRunsCut", "a.tga", kTgaRuns, DropLast(5), "TGA: the file ends inside the picture"},
        RefusalCase{"TgaUnknownType", "a.tga", kTga, SetByte(2, 5), "TGA: image type 5 is not one this reader knows"},
        RefusalCase{"TgaSixteenBits", "a.tga", kTga, SetByte(16, 16), "TGA: 16 bits a pixel are not supported"},
        RefusalCase{"TgaTrueColourOfEightBits", "a.tga", kTga, SetByte(16, 8), "TGA: 8 bits a pixel are not supported for image type 2"},
        RefusalCase{"BmpCutInTheHeader", "a.bmp", kBmp, Keep(20), "BMP: the file ends inside the header"},
        RefusalCase{"BmpCutInThePixels", "a.bmp", kBmp, DropLast(5), "BMP: the file ends inside the picture"},
        RefusalCase{"BmpTallerThanItsData", "a.bmp", kBmp, SetLittle(22, 400, 4),
                    "BMP: the file ends inside the picture: 7 x 400 pixels need 9600 bytes"},
        RefusalCase{"BmpPixelsPastTheEnd", "a.bmp", kBmp, SetLittle(10, 100000, 4), "BMP: the file ends inside the picture"},
        RefusalCase{"BmpPixelsInsideTheHeader", "a.bmp", kBmp, SetLittle(10, 20, 4), "BMP: the pixels start inside the header"},
        RefusalCase{"BmpTooWide", "a.bmp", kBmp, SetLittle(18, 16385, 4), kTooLong},
        RefusalCase{"BmpTopRowFirstTooTall", "a.bmp", kBmp, SetLittle(22, -16385, 4), kTooLong},
        RefusalCase{"BmpNotBm", "a.bmp", kBmp, SetByte(0, 'X'), "BMP: the data does not start with \"BM\""},
        RefusalCase{"BmpUnknownHeader", "a.bmp", kBmp, SetLittle(14, 64, 4),
                    "BMP: an information header of 64 bytes is not one this reader knows"},
        RefusalCase{"BmpRunLength", "a.bmp", kBmp, SetLittle(30, 1, 4), "BMP: compression 1 is not supported"},
        RefusalCase{"BmpColourPastThePalette", "a.bmp", kBmpPalette, SetLittle(46, 2, 4),
                    "which the palette of 2 from 0 does not hold"},
        RefusalCase{"JpegCut", "a.jpg", kJpeg, DropLast(10), "JPEG: the file ends inside the picture"},
        RefusalCase{"JpegProgressiveCut", "a.jpg", kProgressiveJpeg, DropLast(10), "JPEG: the file ends inside the picture"},
        RefusalCase{"JpegDataCutBeforeItsEndMarker", "a.jpg", kJpeg, CutJpegDataKeepingItsEnd(12),
                    "JPEG: the picture's data ends before the picture does"},
        RefusalCase{"JpegTooWide", "a.jpg", kJpeg, JpegWidth(16385), kTooLong},
        RefusalCase{"JpegNotJpeg", "a.jpg", kJpeg, SetByte(1, 0), "JPEG: Not a JPEG file"},
        RefusalCase{"PngTooWide", "a.png", kPng, PngWidth(16385), kTooLong}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
