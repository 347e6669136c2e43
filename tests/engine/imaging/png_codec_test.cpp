// The engine's PNG codec: what each kind of PNG file decodes to, what each pixel format writes, and
// refusals of damaged files. Files are written here with libpng directly, so that every colour type,
// bit depth and chunk that a PNG file may hold is tried, not only those the codec writes itself.
#include <OgreColourValue.h>
#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreImage.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/imaging/codecs.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

// libpng's error callback must not return. Throwing carries the message out of the png_write calls
// to Write's catch.
[[noreturn]] void ThrowWriteError(png_structp, png_const_charp message) { throw std::runtime_error(message); }

// The write callback appends to the Bytes that png_set_write_fn stored as the I/O pointer.
void AppendBytes(png_structp png, png_bytep from, png_size_t count) {
    auto* bytes = static_cast<Bytes*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), from, from + count);
}

// A PNG file as libpng writes it. `samples` holds the packed rows, top row first; `transparent` the
// tRNS chunk's values (palette alphas, or the grey or RGB key) when not empty.
struct PngFile {
    png_uint_32 width;
    png_uint_32 height;
    int colourType;
    int bitDepth;
    // Every row must have the same byte count, because Write divides the size by the height.
    // GreyOneBit's 2 bytes over 2 rows give 1 byte a row.
    Bytes samples;
    std::vector<png_color> palette = {};
    // For palette files, one alpha per palette entry from the first. Otherwise one value (the grey
    // key) or three (the red, green, blue key).
    std::vector<png_uint_16> transparent = {};
    int interlace = PNG_INTERLACE_NONE;

    Bytes Write() const {
        Bytes bytes;
        // libpng calls ThrowWriteError on any error. There is no warning callback, and no flush
        // callback is given below.
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ThrowWriteError, nullptr);
        png_infop info = png_create_info_struct(png);
        try {
            png_set_write_fn(png, &bytes, AppendBytes, nullptr);
            png_set_IHDR(png, info, width, height, bitDepth, colourType, interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                         PNG_FILTER_TYPE_DEFAULT);
            if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
            std::vector<png_byte> alphas(transparent.begin(), transparent.end());
            png_color_16 key{};
            // A single value serves as both the grey key and red. With three values they are red,
            // green and blue.
            key.gray = key.red = transparent.empty() ? 0 : transparent[0];
            if (transparent.size() == 3) {
                key.green = transparent[1];
                key.blue = transparent[2];
            }
            // Palette files take per-entry alphas; other colour types take a single colour key.
            if (colourType == PNG_COLOR_TYPE_PALETTE && !alphas.empty()) {
                png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
            } else if (!transparent.empty()) {
                png_set_tRNS(png, info, nullptr, 0, &key);
            }
            png_write_info(png, info);
            // For example, Rgb at 2 x 1 with 6 samples gives rows of 6 bytes.
            const std::size_t rowSize = samples.size() / height;
            std::vector<png_bytep> rows;
            // libpng wants non-const row pointers, which it only reads when writing.
            for (png_uint_32 y = 0; y < height; ++y) rows.push_back(const_cast<png_bytep>(&samples[y * rowSize]));
            png_write_image(png, rows.data());
            png_write_end(png, nullptr);
        } catch (...) {
            png_destroy_write_struct(&png, &info);
            throw;
        }
        png_destroy_write_struct(&png, &info);
        return bytes;
    }
};

// Always picks the codec by the "png" extension. The vector's memory stays with the vector and
// must outlive the load.
Ogre::Image Decode(const Bytes& file) {
    Ogre::DataStreamPtr stream(
        new Ogre::MemoryDataStream(const_cast<unsigned char*>(file.data()), file.size(), false, true));
    Ogre::Image image;
    image.load(stream, "png");
    return image;
}

// Copies the decoded buffer so that pixels compare as vectors, printing both sides on a mismatch.
Bytes PixelsOf(const Ogre::Image& image) { return Bytes(image.getData(), image.getData() + image.getSize()); }

class PngCodecTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { imaging::UsePictureCodecs(); }
};

struct DecodeCase {
    const char* name;
    PngFile file;
    Ogre::PixelFormat format;
    Bytes pixels;
};

// Adds parameters to the fixture, so the codecs are registered once for these cases too.
class PngDecodeTest : public PngCodecTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(PngDecodeTest, DecodesToEightBitChannels) {
    Ogre::Image image = Decode(GetParam().file.Write());
    EXPECT_EQ(image.getWidth(), GetParam().file.width);
    EXPECT_EQ(image.getHeight(), GetParam().file.height);
    EXPECT_EQ(image.getFormat(), GetParam().format) << Ogre::PixelUtil::getFormatName(image.getFormat());
    // The wanted bytes below are the pixels as decoded. GreyWithKey's key 5 makes both 5s
    // transparent, giving 5,0,6,255,5,0. PaletteFourBits' 0x10, 0x20 hold indices 1, 0, 2, which
    // become red, grey, blue.
    EXPECT_EQ(PixelsOf(image), GetParam().pixels);
}

// Three by two pixels each. 16-bit samples keep their high byte; palettes become RGB, and any tRNS chunk
// an alpha channel.
INSTANTIATE_TEST_SUITE_P(
    ColourTypes, PngDecodeTest,
    ::testing::Values(
        DecodeCase{"Grey", {3, 2, PNG_COLOR_TYPE_GRAY, 8, {0, 100, 255, 7, 8, 9}}, Ogre::PF_BYTE_L,
                   {0, 100, 255, 7, 8, 9}},
        DecodeCase{"GreyOneBit", {3, 2, PNG_COLOR_TYPE_GRAY, 1, {0b10100000, 0b01000000}}, Ogre::PF_BYTE_L,
                   {255, 0, 255, 0, 255, 0}},
        DecodeCase{"GreySixteenBits", {3, 1, PNG_COLOR_TYPE_GRAY, 16, {0x12, 0x34, 0xff, 0xff, 0x00, 0xff}},
                   Ogre::PF_BYTE_L, {0x12, 0xff, 0x00}},
        DecodeCase{"GreyWithKey", {3, 1, PNG_COLOR_TYPE_GRAY, 8, {5, 6, 5}, {}, {5}}, Ogre::PF_BYTE_LA,
                   {5, 0, 6, 255, 5, 0}},
        DecodeCase{"GreyAlpha", {1, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {10, 20, 30, 40}}, Ogre::PF_BYTE_LA,
                   {10, 20, 30, 40}},
        DecodeCase{"Rgb", {2, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 250, 251, 252}}, Ogre::PF_BYTE_RGB,
                   {1, 2, 3, 250, 251, 252}},
        DecodeCase{"RgbSixteenBits",
                   {1, 1, PNG_COLOR_TYPE_RGB, 16, {0xab, 0xcd, 0x01, 0x02, 0x80, 0x00}},
                   Ogre::PF_BYTE_RGB, {0xab, 0x01, 0x80}},
        DecodeCase{"RgbWithKey", {2, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}, {}, {1, 2, 3}},
                   Ogre::PF_BYTE_RGBA, {1, 2, 3, 0, 4, 5, 6, 255}},
        DecodeCase{"Rgba", {2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 4, 5, 6, 7, 8}}, Ogre::PF_BYTE_RGBA,
                   {1, 2, 3, 4, 5, 6, 7, 8}},
        DecodeCase{"PaletteFourBits",
                   {3, 1, PNG_COLOR_TYPE_PALETTE, 4, {0x10, 0x20}, {{9, 9, 9}, {255, 0, 0}, {0, 0, 255}}},
                   Ogre::PF_BYTE_RGB, {255, 0, 0, 9, 9, 9, 0, 0, 255}},
        DecodeCase{"PaletteWithAlpha",
                   {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {{9, 9, 9}, {255, 0, 0}}, {128}},
                   Ogre::PF_BYTE_RGBA, {255, 0, 0, 255, 9, 9, 9, 128}},
        DecodeCase{"Interlaced",
                   {3, 2, PNG_COLOR_TYPE_GRAY, 8, {1, 2, 3, 4, 5, 6}, {}, {}, PNG_INTERLACE_ADAM7},
                   Ogre::PF_BYTE_L, {1, 2, 3, 4, 5, 6}}),
    [](const auto& test) { return std::string(test.param.name); });

struct EncodeCase {
    const char* name;
    Ogre::PixelFormat format;
    int colourType;  // what the file holds
};

class PngEncodeTest : public PngCodecTest, public ::testing::WithParamInterface<EncodeCase> {};

// Every format a picture may have is written, and reads back as the same colours.
TEST_P(PngEncodeTest, WritesWhatDecodesToTheSameColours) {
    Ogre::Image picture(GetParam().format, 5, 3);
    for (Ogre::uint32 y = 0; y < 3; ++y) {
        for (Ogre::uint32 x = 0; x < 5; ++x) {
            // level = (3x + y) / 15, from 0 up to 14/15 at (4,2). Green is its complement, and
            // blue and alpha are fixed, so every channel is tried.
            float level = static_cast<float>(x * 3 + y) / 15.0f;
            picture.setColourAt(Ogre::ColourValue(level, 1.0f - level, 0.2f, 0.6f), x, y, 0);
        }
    }
    // encode answers a stream of the whole file, read into bytes below.
    Ogre::DataStreamPtr encoded = picture.encode("png");
    Bytes file(encoded->size());
    encoded->read(file.data(), file.size());
    // Byte 25 is the IHDR colour type: 8 signature + 4 length + 4 type + 4 width + 4 height + 1
    // bit depth. The file must therefore hold at least 26 bytes.
    ASSERT_GT(file.size(), 26u);
    EXPECT_EQ(file[25], GetParam().colourType) << "colour type in the header";

    Ogre::Image decoded = Decode(file);
    ASSERT_EQ(decoded.getWidth(), 5u);
    ASSERT_EQ(decoded.getHeight(), 3u);
    // A grey file holds the red channel alone; alpha only where the format has it.
    const bool grey = GetParam().colourType == PNG_COLOR_TYPE_GRAY || GetParam().colourType == PNG_COLOR_TYPE_GRAY_ALPHA;
    const bool alpha = Ogre::PixelUtil::hasAlpha(GetParam().format);
    for (Ogre::uint32 y = 0; y < 3; ++y) {
        for (Ogre::uint32 x = 0; x < 5; ++x) {
            // The wanted colour is read back from the picture, so any rounding into its own format
            // is already counted, e.g. for PF_R8 and PF_L8.
            Ogre::ColourValue want = picture.getColourAt(x, y, 0);
            Ogre::ColourValue got = decoded.getColourAt(x, y, 0);
            // 1.01/255 allows one 8-bit level of rounding, and float error on top of it.
            EXPECT_NEAR(got.r, want.r, 1.01f / 255) << x << ", " << y;
            if (!grey) {
                EXPECT_NEAR(got.g, want.g, 1.01f / 255) << x << ", " << y;
                EXPECT_NEAR(got.b, want.b, 1.01f / 255) << x << ", " << y;
            }
            // Alpha is compared only for formats that hold it; what the others decode to is not
            // checked.
            if (alpha) {
                EXPECT_NEAR(got.a, want.a, 1.01f / 255) << x << ", " << y;
            }
        }
    }
}

// PF_R8 is written as grey, so the test compares only red for it, as for luminance.
INSTANTIATE_TEST_SUITE_P(
    PixelFormats, PngEncodeTest,
    ::testing::Values(EncodeCase{"Rgb", Ogre::PF_BYTE_RGB, PNG_COLOR_TYPE_RGB},
                      EncodeCase{"Rgba", Ogre::PF_BYTE_RGBA, PNG_COLOR_TYPE_RGB_ALPHA},
                      EncodeCase{"Luminance", Ogre::PF_L8, PNG_COLOR_TYPE_GRAY},
                      EncodeCase{"LuminanceAlpha", Ogre::PF_BYTE_LA, PNG_COLOR_TYPE_GRAY_ALPHA},
                      EncodeCase{"Red", Ogre::PF_R8, PNG_COLOR_TYPE_GRAY},
                      // Any other format goes to the file as RGBA.
                      EncodeCase{"Bgra", Ogre::PF_BYTE_BGRA, PNG_COLOR_TYPE_RGB_ALPHA},
                      EncodeCase{"Xrgb", Ogre::PF_X8R8G8B8, PNG_COLOR_TYPE_RGB_ALPHA},
                      EncodeCase{"FloatRgb", Ogre::PF_FLOAT32_RGB, PNG_COLOR_TYPE_RGB_ALPHA}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PngCodecTest, SavesToTheNamedFile) {
    Ogre::Image picture(Ogre::PF_BYTE_RGB, 4, 4);
    // Every byte is 0x5a, so any byte the codec drops or moves changes the comparison.
    std::memset(picture.getData(), 0x5a, picture.getSize());
    const std::filesystem::path file = testing_support::TestTempFolder("png") / "saved.png";
    // The codec is chosen from the name's extension.
    picture.save(file.string());

    std::ifstream saved(file, std::ios::binary);
    EXPECT_EQ(PixelsOf(Decode(Bytes(std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()))),
              PixelsOf(picture));
}

TEST_F(PngCodecTest, RefusesAFileItCannotWrite) {
    Ogre::Image picture(Ogre::PF_BYTE_RGB, 4, 4);
    // The folder under the temporary folder does not exist, so the file cannot be opened for
    // writing.
    const std::string file = (testing_support::TestTempFolder("png") / "no such folder" / "saved.png").string();
    try {
        picture.save(file);
        FAIL() << "saved into a missing folder";
    } catch (const Ogre::Exception& error) {
        // The refusal's text must name the file it could not write.
        EXPECT_NE(error.getDescription().find(file), std::string::npos) << error.getDescription();
    }
}

// Damage anywhere is a refusal with a reason, never a crash or a picture of garbage.
TEST_F(PngCodecTest, RefusesDamagedFiles) {
    // 4 x 4 RGB needs 48 bytes, all set to 7.
    const Bytes good = PngFile{4, 4, PNG_COLOR_TYPE_RGB, 8, Bytes(48, 7)}.Write();
    Bytes wrongCrc = good;
    // Inverting every bit of the checksum's first byte makes the IHDR chunk's CRC wrong while its
    // contents stay valid.
    wrongCrc[29] ^= 0xff;  // the header chunk's checksum
    const struct {
        const char* name;
        Bytes file;
        const char* reason;
    } cases[] = {{"not a PNG", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}, "signature"},
                 {"empty", Bytes{}, "signature"},
                 {"cut in the pixels", Bytes(good.begin(), good.end() - 20), "PNG: "},
                 {"cut after the signature", Bytes(good.begin(), good.begin() + 8), "PNG: "},
                 {"header with a wrong checksum", wrongCrc, "PNG: "}};
    // ADD_FAILURE lets the loop try the remaining files after one decodes, where FAIL would end
    // the test.
    for (const auto& damaged : cases) {
        try {
            Decode(damaged.file);
            ADD_FAILURE() << damaged.name << ": decoded";
        } catch (const Ogre::Exception& error) {
            EXPECT_NE(error.getDescription().find(damaged.reason), std::string::npos)
                << damaged.name << ": " << error.getDescription();
        }
    }
}

}  // namespace
