// The main job's pictures, rendered again as the main job renders them (800 x 600, fixed steps),
// scaled to 400 x 300 and compared in colour with the references committed beside this file: by
// structural similarity (SSIM) of each colour channel, over the whole picture and tile by tile, and
// by the shift of each channel's mean.
//
// A failing case keeps the new picture and a difference image in the build tree's folder of failed
// pictures and names them. After an intended change of look, QUILLON_UPDATE_REFERENCES=1 writes the
// new pictures over the references instead, and fails every case it wrote: look at the pictures,
// commit them and run again without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/picture_comparison.h"
#include "tests/support/private_display.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
    const char* name;       // the reference is references/<name>.png
    const char* program;    // run from a copy in the working folder
    const char* arguments;  // besides --no-dialog and --screenshot
};

// Every shot is rendered on the fixed frame clock, as the main job renders it: the simulation, the
// animations, the particles, the bursts of sparks that the demo's host switches by its clock and the
// rates of the statistics panel all move on by the same step each frame, from random numbers that
// repeat, so every picture repeats exactly (SSIM 1.00, every tile 1.00) and is held as closely as the
// gallery's.
constexpr const char* kFrameTime = "0.0166667";
const Shot kShots[] = {
    {"demo", "quillon_demo", "--frames 300"},
    {"demo-ode", "quillon_demo", "--frames 300 --ode"},
    {"scene", "quillon_scene", "--frames 300"},
    // The group half way round.
    {"scene-file", "quillon_scene", "--frames 270 --scene sample.osm"},
};

void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

std::string TestName(const ::testing::TestParamInfo<Shot>& test) {
    std::string name = test.param.name;
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

std::string Mismatch(const Shot& shot, const testing_support::RgbPicture& actual,
                     const testing_support::RgbPicture& reference) {
    return testing_support::PictureMismatch(shot.name, actual, reference, testing_support::kLikeItsReference);
}

testing_support::RgbPicture Reference(const Shot& shot) {
    return testing_support::ReadPicture(fs::path(QUILLON_REFERENCE_PICTURES) / (std::string(shot.name) + ".png"));
}

class ShowcasePicture : public ::testing::TestWithParam<Shot> {
protected:
    void SetUp() override {
        for (const char* program : {"quillon_demo", "quillon_scene"})
            fs::copy_file(testing_support::OutputFolder() / program, folder_.Path() / program);
        for (const char* library : {"libQuillon.so", "libOdeWrap.so", "libQuillonRecorder.so.1"})
            fs::create_symlink(testing_support::OutputFolder() / library, folder_.Path() / library);
    }

    // Runs the program to the end without its configuration dialog; its exit status.
    int Render(const Shot& shot, const fs::path& picture) {
        std::string command = "cd / && QUILLON_FRAME_TIME=" + std::string(kFrameTime) + " '" +
                              (folder_.Path() / shot.program).string() + "' " + shot.arguments +
                              " --no-dialog --screenshot '" + picture.string() + "' > '" +
                              (folder_.Path() / "out.txt").string() + "' 2>&1";
        return std::system(command.c_str());
    }

    testing_support::PrivateDisplay display_;
    testing_support::WorkingFolder folder_;
};

// A test card: a gradient with a dark square whose corner is at (left, 40).
testing_support::RgbPicture TestCard(int left, int brightness) {
    testing_support::RgbPicture card{160, 120, std::vector<unsigned char>(160 * 120 * 3)};
    for (int y = 0; y < card.height; ++y) {
        for (int x = 0; x < card.width; ++x) {
            bool square = x >= left && x < left + 40 && y >= 40 && y < 80;
            int value = std::min(255, (square ? 30 : 60 + x) + brightness);
            for (int c = 0; c < 3; ++c)
                card.rgb[(static_cast<size_t>(y) * card.width + x) * 3 + c] = static_cast<unsigned char>(value);
        }
    }
    return card;
}

TEST(PictureSimilarity, SeesShapesMoveButForgivesASlightlyBrighterPicture) {
    const testing_support::RgbPicture card = TestCard(40, 0);
    EXPECT_NEAR(testing_support::Ssim(card, card), 1.0, 1e-9);
    EXPECT_GT(testing_support::Ssim(card, TestCard(40, 4)), 0.98);
    // Only the windows round the square change, so the mean falls by a few hundredths.
    EXPECT_LT(testing_support::Ssim(card, TestCard(52, 0)), 0.95);
    EXPECT_EQ(testing_support::Ssim(card, testing_support::RgbPicture{}), 0.0);

    const testing_support::RgbPicture difference = testing_support::Difference(card, TestCard(52, 0));
    EXPECT_EQ(difference.rgb[(60 * 160 + 20) * 3], card.rgb[(60 * 160 + 20) * 3] / 4) << "unchanged: dimmed grey";
    EXPECT_EQ(difference.rgb[(60 * 160 + 45) * 3], 255) << "the square left x 40..51: bright red";
}

// A dark square of 20 pixels gone from a plain grey card scores about as low in the worst tile of 50 pixels
// whether it lies inside one tile or on the corner where four meet.
TEST(PictureSimilarity, SeesAnObjectOnATileBorderAsClearlyAsOneInsideATile) {
    const testing_support::RgbPicture card{200, 150, std::vector<unsigned char>(200 * 150 * 3, 120)};
    auto withSquare = [&card](int left, int top) {
        testing_support::RgbPicture picture = card;
        for (int y = top; y < top + 20; ++y)
            std::fill_n(&picture.rgb[(static_cast<size_t>(y) * 200 + left) * 3], 20 * 3, 20);
        return picture;
    };
    const double inside = testing_support::WorstTileSsim(card, withSquare(60, 60), 50);
    const double onCorner = testing_support::WorstTileSsim(card, withSquare(40, 40), 50);
    std::printf("square inside a tile: worst tile %.4f; on the corner of four: %.4f\n", inside, onCorner);
    EXPECT_LT(inside, 0.8);
    EXPECT_LT(onCorner, inside + 0.05);
}

TEST_P(ShowcasePicture, LooksLikeItsReference) {
    const Shot& shot = GetParam();
    fs::path rendered = folder_.Path() / (std::string(shot.name) + ".png");
    ASSERT_EQ(Render(shot, rendered), 0) << folder_.Read("out.txt");
    testing_support::ExpectPictureLooksLikeReference(
        rendered, fs::path(QUILLON_REFERENCE_PICTURES) / (std::string(shot.name) + ".png"),
        testing_support::kLikeItsReference, shot.name);
}

constexpr int kSmallestCrate = 100;  // pixels

bool IsCrate(const unsigned char* pixel) { return pixel[0] > pixel[1] + 20 && pixel[0] > pixel[2] + 40; }

// Which crate each pixel shows, -1 for none, row by row. The crates are the objects of every shot, and
// the only orange there is: a crate is a patch of touching orange pixels, numbered from the top left.
// Specks of orange elsewhere (sparks, a texture's grain) are no crates.
struct Crates {
    int count = 0;
    std::vector<int> crateOf;
};

Crates FindCrates(const testing_support::RgbPicture& picture) {
    const int width = picture.width, height = picture.height;
    std::vector<int> patchOf(static_cast<size_t>(width) * height, -1);
    std::vector<int> size;
    for (int start = 0; start < width * height; ++start) {
        if (patchOf[static_cast<size_t>(start)] >= 0 || !IsCrate(&picture.rgb[static_cast<size_t>(start) * 3]))
            continue;
        const int patch = static_cast<int>(size.size());
        size.push_back(1);
        std::vector<int> pending{start};
        patchOf[static_cast<size_t>(start)] = patch;
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            const int x = at % width, y = at / width;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                const size_t next = static_cast<size_t>(ny) * width + nx;
                if (patchOf[next] >= 0 || !IsCrate(&picture.rgb[next * 3])) continue;
                patchOf[next] = patch;
                ++size[static_cast<size_t>(patch)];
                pending.push_back(static_cast<int>(next));
            }
        }
    }
    std::vector<int> crateOfPatch(size.size(), -1);
    Crates crates;
    for (size_t patch = 0; patch < size.size(); ++patch)
        if (size[patch] >= kSmallestCrate) crateOfPatch[patch] = crates.count++;
    crates.crateOf.reserve(patchOf.size());
    for (int patch : patchOf) crates.crateOf.push_back(patch >= 0 ? crateOfPatch[static_cast<size_t>(patch)] : -1);
    return crates;
}

// The picture with the crates that `gone` picks painted over by what lies left of them in each row.
template <typename Pick>
testing_support::RgbPicture WithoutCrates(testing_support::RgbPicture picture, const Crates& crates, Pick gone) {
    for (int y = 0; y < picture.height; ++y) {
        const unsigned char* background = &picture.rgb[static_cast<size_t>(y) * picture.width * 3];
        for (int x = 0; x < picture.width; ++x) {
            const size_t at = static_cast<size_t>(y) * picture.width + x;
            unsigned char* pixel = &picture.rgb[at * 3];
            if (crates.crateOf[at] < 0) {
                background = pixel;
            } else if (gone(crates.crateOf[at])) {
                std::copy(background, background + 3, pixel);
            }
        }
    }
    return picture;
}

// The picture with one crate moved `dx` pixels to the right, the place it left painted over.
testing_support::RgbPicture WithCrateMoved(const testing_support::RgbPicture& picture, const Crates& crates,
                                           int crate, int dx) {
    testing_support::RgbPicture moved = WithoutCrates(picture, crates, [crate](int c) { return c == crate; });
    for (int y = 0; y < picture.height; ++y) {
        for (int x = std::max(0, -dx); x < std::min(picture.width, picture.width - dx); ++x) {
            const size_t from = static_cast<size_t>(y) * picture.width + x;
            if (crates.crateOf[from] != crate) continue;
            std::copy_n(&picture.rgb[from * 3], 3, &moved.rgb[(from + static_cast<size_t>(dx)) * 3]);
        }
    }
    return moved;
}

class ShowcaseReference : public ::testing::TestWithParam<Shot> {};

// The comparison of the cases above must see each of these faults in each reference: colour faults
// over the whole picture, and faults of one crate, which change a small part of it.
TEST_P(ShowcaseReference, FailsDarkerWithRedAndBlueSwappedOrWithACrateGoneOrMoved) {
    const Shot& shot = GetParam();
    const testing_support::RgbPicture reference = Reference(shot);
    ASSERT_FALSE(reference.Empty());
    EXPECT_EQ(Mismatch(shot, reference, reference), "");

    testing_support::RgbPicture darker = reference;
    for (unsigned char& value : darker.rgb) value = static_cast<unsigned char>(value * 0.9 + 0.5);
    EXPECT_NE(Mismatch(shot, darker, reference), "") << "10% darker";

    testing_support::RgbPicture swapped = reference;
    for (size_t i = 0; i + 2 < swapped.rgb.size(); i += 3) std::swap(swapped.rgb[i], swapped.rgb[i + 2]);
    EXPECT_NE(Mismatch(shot, swapped, reference), "") << "red and blue swapped";

    const Crates crates = FindCrates(reference);
    ASSERT_GE(crates.count, 2) << "the crates of " << shot.name << " are not where the faults below look for them";
    EXPECT_NE(Mismatch(shot, WithoutCrates(reference, crates, [](int crate) { return crate % 2 == 1; }), reference),
              "")
        << "half its crates gone";
    constexpr int kFewPixels = 4;
    for (int crate = 0; crate < crates.count; ++crate) {
        const std::string which = "crate " + std::to_string(crate + 1) + " of " + std::to_string(crates.count);
        std::printf("%s gone:\n", which.c_str());
        EXPECT_NE(Mismatch(shot, WithoutCrates(reference, crates, [crate](int c) { return c == crate; }), reference),
                  "")
            << which << " gone";
        std::printf("%s moved %d pixels:\n", which.c_str(), kFewPixels);
        EXPECT_NE(Mismatch(shot, WithCrateMoved(reference, crates, crate, kFewPixels), reference), "")
            << which << " moved " << kFewPixels << " pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(MainJob, ShowcaseReference, ::testing::ValuesIn(kShots), TestName);

INSTANTIATE_TEST_SUITE_P(MainJob, ShowcasePicture, ::testing::ValuesIn(kShots), TestName);

}  // namespace
