// What our codecs read from files that other programs wrote: every kind of JPEG, TGA and BMP file that
// game media hold, made at test time from a pattern the test knows, must read back as that pattern, in
// its own row order, colours in their places, and alpha where the file has it.
#include <OgreColourValue.h>
#include <OgreException.h>
#include <OgreImage.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/imaging/codecs.h"
#include "tests/engine/imaging/made_pictures.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_pictures::kPattern;
using testing_pictures::Recipe;
using testing_pictures::Change;
using testing_pictures::Source;

// Says what the decoded picture should contain. It decides both the expected alpha and luminance
// flags of the format and how Expected builds each pixel.
enum class Holds { kColour, kColourAndAlpha, kGrey };

struct DecodeCase {
    const char* name;
    const char* file;  // its extension picks the codec
    Recipe recipe;
    Holds holds;
    int tolerance;  // in 8-bit levels: 0 for lossless files
    // Defaults to the 28-colour pattern. Palette cases of fewer bits pass their own picture, which
    // must outlive the case.
    const testing_pictures::Picture& picture = kPattern;
};

// Lets GoogleTest print a case by its name instead of its raw bytes.
void PrintTo(const DecodeCase& decodeCase, std::ostream* out) { *out << decodeCase.name; }

class PictureDecodingTest : public ::testing::TestWithParam<DecodeCase> {
protected:
    // Registers our codecs once, before any case of the suite decodes.
    static void SetUpTestSuite() { imaging::UsePictureCodecs(); }

    // Runs the tool again on each call, so each test of a case makes its own file, in the folder
    // TestTempFolder answers for "made-".
    testing_pictures::Bytes Made() const {
        return testing_pictures::Make(testing_support::TestTempFolder("made-"), GetParam().file, GetParam().recipe,
                                      GetParam().picture);
    }
};

// Turns a 0..1 channel back into an 8-bit level with rounding: 100/255 times 255 is 100 within
// float error, and + 0.5 truncates that to 100.
int Level(float channel) { return static_cast<int>(channel * 255.0f + 0.5f); }

// The pattern's pixel as the file holds it: grey files hold the red channel, files without alpha are opaque.
std::uint32_t Expected(const DecodeCase& decodeCase, std::uint32_t x, std::uint32_t y) {
    const std::uint32_t rgba = decodeCase.picture.rgba(x, y);
    // Copies the grey level into red, green and blue and makes alpha opaque, so grey 0x9c gives
    // 0x9c9c9cff.
    if (decodeCase.holds == Holds::kGrey) return decodeCase.picture.Grey(x, y) * 0x01010100u | 0xff;
    // Files without alpha decode as opaque, so only the low byte is forced to 255.
    return decodeCase.holds == Holds::kColour ? rgba | 0xff : rgba;
}

TEST_P(PictureDecodingTest, ReadsThePatternBack) {
    const DecodeCase& decodeCase = GetParam();
    const testing_pictures::Bytes file = Made();
    const Ogre::Image image = testing_pictures::Decode(file, testing_pictures::ExtensionOf(decodeCase.file));
    // Sizes are checked against kPattern even for cases that draw another picture; all four
    // pictures share its 7 x 4 size.
    ASSERT_EQ(image.getWidth(), kPattern.width);
    ASSERT_EQ(image.getHeight(), kPattern.height);
    // Only kColourAndAlpha files may decode to a format with alpha. The format's name is printed
    // on a mismatch.
    EXPECT_EQ(Ogre::PixelUtil::hasAlpha(image.getFormat()), decodeCase.holds == Holds::kColourAndAlpha)
        << Ogre::PixelUtil::getFormatName(image.getFormat());
    EXPECT_EQ(Ogre::PixelUtil::isLuminance(image.getFormat()), decodeCase.holds == Holds::kGrey)
        << Ogre::PixelUtil::getFormatName(image.getFormat());
    int worst = 0;
    for (std::uint32_t y = 0; y < kPattern.height; ++y) {
        for (std::uint32_t x = 0; x < kPattern.width; ++x) {
            // y counts from the top here as in the pattern, so a file read in the wrong row order
            // fails in the comparisons below.
            const Ogre::ColourValue got = image.getColourAt(x, y, 0);
            const std::uint32_t want = Expected(decodeCase, x, y);
            // Pairs each decoded level with the wanted one, taken from the packed value: red in
            // the high byte, alpha in the low.
            const int channels[4][2] = {{Level(got.r), static_cast<int>(want >> 24)},
                                        {Level(got.g), static_cast<int>(want >> 16 & 0xff)},
                                        {Level(got.b), static_cast<int>(want >> 8 & 0xff)},
                                        {Level(got.a), static_cast<int>(want & 0xff)}};
            for (const auto& [level, wanted] : channels) {
                // The largest difference in any channel is tracked even when every pixel passes,
                // for the recorded property.
                worst = std::max(worst, std::abs(level - wanted));
                EXPECT_LE(std::abs(level - wanted), decodeCase.tolerance)
                    << "pixel " << x << ", " << y << ": " << level << " for " << wanted;
            }
        }
    }
    // Written into the test's XML result, showing how close a lossy JPEG case came to its
    // tolerance.
    RecordProperty("worst_difference", worst);
}

// The same file read without its extension: the engine then goes by the file's first bytes.
TEST_P(PictureDecodingTest, IsKnownByItsFirstBytes) {
    const testing_pictures::Bytes file = Made();
    // Both decodes read the same bytes; only how the codec is chosen differs.
    const Ogre::Image byName = testing_pictures::Decode(file, testing_pictures::ExtensionOf(GetParam().file));
    const Ogre::Image byBytes = testing_pictures::Decode(file, "");
    // Format and size must match first, because memcmp reads byName.getSize() bytes from both
    // buffers.
    ASSERT_EQ(byBytes.getFormat(), byName.getFormat());
    ASSERT_EQ(byBytes.getSize(), byName.getSize());
    EXPECT_EQ(std::memcmp(byBytes.getData(), byName.getData(), byName.getSize()), 0);
}

// Lossless files must give back every level exactly.
constexpr int kLossless = 0;
// JPEG files below are made at full quality without chroma subsampling: what is left is rounding in
// the colour transforms and the DCT.
constexpr int kFullQualityJpeg = 6;

// Each case's name becomes the test's suffix, as in ReadsThePatternBack/TgaAlpha.
// Bmp32FourthByteZero expects an alpha channel that is 255 in every pixel even though each fourth
// byte is 0, because it pairs kColourAndAlpha with kOpaquePattern.
INSTANTIATE_TEST_SUITE_P(
    Files, PictureDecodingTest,
    ::testing::Values(
        DecodeCase{"JpegBaseline", "baseline.jpg",
                   {Source::kColour, "convert {in} -alpha off -quality 100 -sampling-factor 1x1 {out}"}, Holds::kColour,
                   kFullQualityJpeg},
        DecodeCase{"JpegProgressive", "progressive.jpeg",
                   {Source::kColour, "convert {in} -alpha off -quality 100 -sampling-factor 1x1 -interlace Plane {out}"},
                   Holds::kColour, kFullQualityJpeg},
        DecodeCase{"JpegGrey", "grey.jpg", {Source::kGrey, "convert {in} -quality 100 {out}"}, Holds::kGrey, kFullQualityJpeg},
        DecodeCase{"TgaTopRowFirst", "top.tga", {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgr24 -rle 0 {out}"},
                   Holds::kColour, kLossless},
        DecodeCase{"TgaBottomRowFirst", "bottom.tga",
                   {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgr24 -rle 0 {out}", Change::kTgaBottomRowFirst},
                   Holds::kColour, kLossless},
        DecodeCase{"TgaRunLength", "runs.tga",
                   {Source::kColour, "convert {in} -alpha off -orient TopLeft -compress RLE {out}"}, Holds::kColour, kLossless},
        DecodeCase{"TgaRunLengthBottomRowFirst", "runs-bottom.tga",
                   {Source::kColour, "convert {in} -alpha off -orient TopLeft -compress RLE {out}", Change::kTgaBottomRowFirst},
                   Holds::kColour, kLossless},
        DecodeCase{"TgaAlpha", "alpha.tga", {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgra -rle 0 {out}"},
                   Holds::kColourAndAlpha, kLossless},
        DecodeCase{"TgaAlphaRunLengthBottomRowFirst", "alpha-runs.tga",
                   {Source::kColour, "convert {in} -orient TopLeft -compress RLE {out}", Change::kTgaBottomRowFirst},
                   Holds::kColourAndAlpha, kLossless},
        DecodeCase{"TgaGrey", "grey.tga", {Source::kGrey, "ffmpeg -y -i {in} -pix_fmt gray -rle 0 {out}"}, Holds::kGrey,
                   kLossless},
        DecodeCase{"TgaGreyRunLengthBottomRowFirst", "grey-runs.tga",
                   {Source::kGrey, "convert {in} -orient TopLeft -compress RLE {out}", Change::kTgaBottomRowFirst},
                   Holds::kGrey, kLossless},
        DecodeCase{"TgaColourMapped", "mapped.tga",
                   {Source::kColour, "convert {in} -alpha off -type Palette -orient TopLeft -compress None {out}"},
                   Holds::kColour, kLossless},
        DecodeCase{"Bmp24", "plain24.bmp", {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgr24 {out}"}, Holds::kColour,
                   kLossless},
        DecodeCase{"Bmp24LongHeader", "long24.bmp", {Source::kColour, "convert {in} -alpha off -type TrueColor {out}"},
                   Holds::kColour, kLossless},
        DecodeCase{"Bmp24TopRowFirst", "top24.bmp",
                   {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgr24 {out}", Change::kBmpTopRowFirst}, Holds::kColour,
                   kLossless},
        DecodeCase{"Bmp32", "plain32.bmp", {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgra {out}"},
                   Holds::kColourAndAlpha, kLossless},
        DecodeCase{"Bmp32TopRowFirst", "top32.bmp",
                   {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgra {out}", Change::kBmpTopRowFirst},
                   Holds::kColourAndAlpha, kLossless},
        DecodeCase{"Bmp32FourthByteZero", "no-alpha32.bmp",
                   {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgra {out}", Change::kBmpFourthByteZero},
                   Holds::kColourAndAlpha, kLossless, testing_pictures::kOpaquePattern},
        DecodeCase{"Bmp32ColourMasks", "masks32.bmp", {Source::kColour, "convert {in} -type TrueColorAlpha {out}"},
                   Holds::kColourAndAlpha, kLossless},
        DecodeCase{"Bmp4Palette", "palette4.bmp",
                   {Source::kColour, "convert {in} -alpha off -type Palette -compress None {out}"}, Holds::kColour,
                   kLossless, testing_pictures::kThreeColours},
        DecodeCase{"Bmp1Palette", "palette1.bmp",
                   {Source::kColour, "convert {in} -alpha off -type Palette -compress None {out}"}, Holds::kColour,
                   kLossless, testing_pictures::kTwoColours},
        DecodeCase{"Bmp8Palette", "palette8.bmp",
                   {Source::kColour, "convert {in} -alpha off -type Palette -compress None {out}"}, Holds::kColour,
                   kLossless}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
