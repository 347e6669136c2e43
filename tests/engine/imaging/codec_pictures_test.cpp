// Textures in every format that game media come in, drawn through our library and by the engine alone
// with its own codec plug-in: box for box, the pictures must agree, and a red texture in each colour
// format must draw red, not the engine's placeholder. The textures are made at test time by convert and
// ffmpeg from pictures the test draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/imaging/made_pictures.h"
#include "tests/engine/imaging/textured_boxes.h"
#include "tests/support/picture_comparison.h"
#include "tests/support/picture_similarity.h"

namespace {

namespace fs = std::filesystem;
using testing_pictures::Picture;
using testing_pictures::Recipe;
using testing_pictures::Change;
using testing_pictures::Source;

struct TextureFile {
    const char* label;
    const char* file;
    Recipe recipe;
    bool colour;  // false for grey files, which cannot be red
};

// One box each, in screen cells row by row from the top left.
const std::vector<TextureFile>& TextureFiles() {
    static const std::vector<TextureFile> files = {
        {"JPEG baseline", "baseline.jpg", {Source::kColour, "convert {in} -alpha off -quality 90 {out}"}, true},
        {"JPEG progressive", "progressive.jpeg", {Source::kColour, "convert {in} -alpha off -quality 90 -interlace Plane {out}"}, true},
        {"JPEG grey", "grey.jpg", {Source::kGrey, "convert {in} -quality 90 {out}"}, false},
        {"PNG with alpha", "alpha.png", {Source::kColour, "convert {in} {out}"}, true},
        {"PNG grey", "grey.png", {Source::kGrey, "convert {in} {out}"}, false},
        {"TGA top row first", "top.tga", {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgr24 -rle 0 {out}"}, true},
        {"TGA bottom row first", "bottom.tga",
         {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgr24 -rle 0 {out}", Change::kTgaBottomRowFirst}, true},
        {"TGA run-length", "runs.tga", {Source::kColour, "convert {in} -alpha off -orient TopLeft -compress RLE {out}"}, true},
        {"TGA run-length bottom row first", "runs-bottom.tga",
         {Source::kColour, "convert {in} -alpha off -orient TopLeft -compress RLE {out}", Change::kTgaBottomRowFirst}, true},
        {"TGA alpha run-length", "alpha-runs.tga", {Source::kColour, "convert {in} -orient TopLeft -compress RLE {out}"}, true},
        {"TGA grey", "grey.tga", {Source::kGrey, "ffmpeg -y -i {in} -pix_fmt gray -rle 0 {out}"}, false},
        {"TGA grey run-length bottom row first", "grey-runs.tga",
         {Source::kGrey, "convert {in} -orient TopLeft -compress RLE {out}", Change::kTgaBottomRowFirst}, false},
        {"TGA colour-mapped", "mapped.tga", {Source::kColour, "convert {in} -alpha off -colors 200 -type Palette -orient TopLeft -compress None {out}"}, true},
        {"BMP 24 bits", "plain24.bmp", {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgr24 {out}"}, true},
        {"BMP 24 bits top row first", "top24.bmp",
         {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgr24 {out}", Change::kBmpTopRowFirst}, true},
        {"BMP 32 bits", "plain32.bmp", {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgra {out}"}, true},
        {"BMP 32 bits top row first", "top32.bmp",
         {Source::kColour, "ffmpeg -y -i {in} -pix_fmt bgra {out}", Change::kBmpTopRowFirst}, true},
        {"BMP 32 bits colour masks", "masks32.bmp", {Source::kColour, "convert {in} -type TrueColorAlpha {out}"}, true},
        {"BMP 8-bit palette", "palette8.bmp", {Source::kColour, "convert {in} -alpha off -colors 200 -type Palette -compress None {out}"}, true},
        {"DDS", "plain.dds", {Source::kColour, "convert {in} -define dds:compression=none -define dds:mipmaps=0 {out}"}, true},
    };
    return files;
}

// 64 x 64: a colour in each quarter that tells up from down and red from blue, shaded from left to
// right, and alpha falling from opaque at the left to a quarter at the right.
std::uint32_t Quarters(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t shade = 255 - x * 2;
    const std::uint32_t alpha = 255 - x * 3;
    const bool top = y < 32, left = x < 32;
    const std::uint32_t red = top ? shade : (left ? 30 : shade);
    const std::uint32_t green = top ? (left ? 40 : shade) : 90;
    const std::uint32_t blue = top ? 20 : (left ? shade : 200);
    return red << 24 | green << 16 | blue << 8 | alpha;
}

std::uint32_t Red(std::uint32_t, std::uint32_t) { return 0xff0000ff; }

class CodecPictures : public EngineTest {
protected:
    // Makes every texture file of `picture` and a material for each box.
    void MakeTextures(const Picture& picture) {
        const fs::path folder = folder_.Path() / textured_boxes::kFolder;
        fs::create_directories(folder);
        std::ostringstream materials;
        for (std::size_t box = 0; box < TextureFiles().size(); ++box) {
            const TextureFile& texture = TextureFiles()[box];
            testing_pictures::Make(folder, texture.file, texture.recipe, picture);
            materials << "material " << textured_boxes::MaterialName(static_cast<int>(box)) << "\n{\n technique\n {\n  pass\n  {\n"
                      << "   lighting off\n   scene_blend alpha_blend\n   texture_unit\n   {\n    texture " << texture.file
                      << "\n    filtering none\n   }\n  }\n }\n}\n";
        }
        std::ofstream(folder / "boxes.material") << materials.str();
        folder_.Write("resources.cfg", folder_.Read("resources.cfg") + "\n[Codecs]\nFileSystem=" + textured_boxes::kFolder + "\n");
    }

    // Draws the boxes through the library and writes the picture.
    void DrawOurs(const std::string& picture) {
        const EngineHandle camera = StartWithCamera();
        ASSERT_NE(camera, 0u) << LastError();
        PositionCamera(camera, 0, 0, textured_boxes::kCameraDistance);
        CameraLookAt(camera, 0, 0, 0);
        for (std::size_t box = 0; box < TextureFiles().size(); ++box) {
            const int index = static_cast<int>(box);
            const std::string name = textured_boxes::EntityName(index);
            const EngineHandle node = CreateSceneNode(name.c_str());
            const EngineHandle entity = CreateEntity(name.c_str(), textured_boxes::kMesh);
            AttachObject(node, entity);
            EntitySetMaterial(entity, textured_boxes::MaterialName(index).c_str());
            PositionNode(node, textured_boxes::BoxX(index), textured_boxes::BoxY(index), 0);
            NodeScale(node, textured_boxes::kBoxScale, textured_boxes::kBoxScale, textured_boxes::kBoxScale);
        }
        ASSERT_STREQ(LastError(), "");
        ASSERT_EQ(Render3D(), 1);
        ASSERT_EQ(SaveScreenshot(picture.c_str()), 1) << LastError();
    }

    // The same scene drawn by the engine alone, its textures read by its own codec plug-in.
    void DrawReference(const std::string& picture) {
        const std::string command = "cd '" + folder_.Path().string() + "' && ASAN_OPTIONS=alloc_dealloc_mismatch=0${ASAN_OPTIONS:+:$ASAN_OPTIONS} '" +
                                    QUILLON_CODEC_REFERENCE + "' '" + picture + "' > reference.out 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << folder_.Read("reference.out");
    }

    testing_support::RgbPicture Read(const std::string& picture) {
        testing_support::RgbPicture read = testing_support::ReadPicture(folder_.Path() / picture);
        EXPECT_EQ(read.width, textured_boxes::kWindowWidth);
        EXPECT_EQ(read.height, textured_boxes::kWindowHeight);
        return read;
    }
};

constexpr int kCellWidth = textured_boxes::kWindowWidth / textured_boxes::kColumns;
constexpr int kCellHeight = textured_boxes::kWindowHeight / textured_boxes::kRows;

// The mean over a box's cell of each pixel's largest channel difference, in 8-bit levels.
double MeanDifferenceInCell(const testing_support::RgbPicture& a, const testing_support::RgbPicture& b, int box) {
    const int left = box % textured_boxes::kColumns * kCellWidth, top = box / textured_boxes::kColumns * kCellHeight;
    double sum = 0;
    for (int y = top; y < top + kCellHeight; ++y) {
        for (int x = left; x < left + kCellWidth; ++x) {
            int largest = 0;
            for (int channel = 0; channel < 3; ++channel) {
                const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 3 + channel;
                largest = std::max(largest, std::abs(a.rgb[at] - b.rgb[at]));
            }
            sum += largest;
        }
    }
    return sum / (kCellWidth * kCellHeight);
}

// JPEG files are decoded by two different decoders, whose rounding differs by a level or two here and
// there; every other format gives the same pixels.
constexpr double kLargestMeanDifference = 1.0;
constexpr testing_support::PictureThresholds kAlike{0.99, 0.97};

TEST_F(CodecPictures, DrawLikeTheEnginesOwnCodecPlugIn) {
    const Picture quarters{64, 64, Quarters};
    MakeTextures(quarters);
    DrawOurs("ours.png");
    DrawReference("reference.png");
    const testing_support::RgbPicture ours = Read("ours.png");
    const testing_support::RgbPicture reference = Read("reference.png");
    ASSERT_FALSE(ours.Empty() || reference.Empty());
    for (std::size_t box = 0; box < TextureFiles().size(); ++box) {
        EXPECT_LE(MeanDifferenceInCell(ours, reference, static_cast<int>(box)), kLargestMeanDifference)
            << TextureFiles()[box].label << " (box " << box << ") draws unlike the engine's plug-in";
    }
    testing_support::ExpectPicturesAgree(folder_.Path() / "ours.png", folder_.Path() / "reference.png", kAlike,
                                         "codec-boxes");
}

TEST_F(CodecPictures, RedTexturesDrawRed) {
    const Picture allRed{16, 16, Red};
    MakeTextures(allRed);
    DrawOurs("red.png");
    const testing_support::RgbPicture picture = Read("red.png");
    ASSERT_FALSE(picture.Empty());
    for (std::size_t box = 0; box < TextureFiles().size(); ++box) {
        const int x = static_cast<int>(box) % textured_boxes::kColumns * kCellWidth + kCellWidth / 2;
        const int y = static_cast<int>(box) / textured_boxes::kColumns * kCellHeight + kCellHeight / 2;
        const unsigned char* pixel = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
        const int red = pixel[0], green = pixel[1], blue = pixel[2];
        // A grey file holds red's red channel alone: an even grey, never the placeholder's yellow or black.
        const bool right = TextureFiles()[box].colour ? red > 240 && green < 15 && blue < 15
                                                      : red > 240 && std::abs(red - green) < 8 && std::abs(red - blue) < 8;
        EXPECT_TRUE(right) << TextureFiles()[box].label << " (box " << box << ") draws " << red << ", " << green << ", " << blue;
    }
}

}  // namespace
