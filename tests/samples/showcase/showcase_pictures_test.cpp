// The main job's pictures, rendered again as the main job renders them (800 x 600, fixed steps),
// scaled to 400 x 300 and compared with the references committed beside this file by structural
// similarity (SSIM).
//
// A failing case leaves the new picture and a difference image in its working folder and names
// them. After an intended change of look, QUILLON_UPDATE_REFERENCES=1 writes the new pictures over
// the references instead; look at them before committing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/picture_similarity.h"
#include "tests/support/private_display.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
    const char* name;       // the reference is references/<name>.png
    const char* program;    // run from a copy in the working folder
    const char* arguments;  // besides --no-dialog and --screenshot
    double similarEnough;   // the least SSIM that passes
};

// Pictures are compared at 400 x 300: small references, and the renderer's finest grain averaged out.
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// The simulation and the animations advance by a fixed step per frame, so runs differ only in the
// frame rates of the statistics panel (0.99 and up between runs here). The scene file's fountains
// are particles emitted at random as real time passes, and no two runs place them alike (0.82 to
// 0.84 between runs): that picture passes lower, still above itself with its sky blacked out (0.70)
// or its ground (0.30).
const Shot kShots[] = {
    {"demo", "quillon_demo", "--frames 300", 0.95},
    {"demo-ode", "quillon_demo", "--frames 300 --ode", 0.95},
    {"scene", "quillon_scene", "--frames 300", 0.95},
    {"scene-file", "quillon_scene", "--frames 270 --scene sample.osm", 0.75},  // the group half way round
};

void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

class ShowcasePicture : public ::testing::TestWithParam<Shot> {
protected:
    void SetUp() override {
        for (const char* program : {"quillon_demo", "quillon_scene"})
            fs::copy_file(testing_support::OutputFolder() / program, folder_.Path() / program);
        for (const char* library : {"libQuillon.so", "libOdeWrap.so"})
            fs::create_symlink(testing_support::OutputFolder() / library, folder_.Path() / library);
    }

    // Runs the program to the end without its configuration dialog; its exit status.
    int Render(const Shot& shot, const fs::path& picture) {
        std::string command = "cd / && '" + (folder_.Path() / shot.program).string() + "' " + shot.arguments +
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

TEST_P(ShowcasePicture, LooksLikeItsReference) {
    const Shot& shot = GetParam();
    fs::path rendered = folder_.Path() / (std::string(shot.name) + ".png");
    ASSERT_EQ(Render(shot, rendered), 0) << folder_.Read("out.txt");
    testing_support::RgbPicture actual = testing_support::ReadPicture(rendered, kWidth, kHeight);
    ASSERT_FALSE(actual.Empty()) << "no picture at " << rendered << "\n" << folder_.Read("out.txt");

    fs::path referenceFile = fs::path(QUILLON_REFERENCE_PICTURES) / (std::string(shot.name) + ".png");
    const char* update = std::getenv("QUILLON_UPDATE_REFERENCES");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(testing_support::WritePicture(actual, referenceFile)) << referenceFile;
        GTEST_SKIP() << "reference written: " << referenceFile;
    }
    testing_support::RgbPicture reference = testing_support::ReadPicture(referenceFile);
    ASSERT_FALSE(reference.Empty()) << "no reference at " << referenceFile;
    ASSERT_EQ(actual.width, reference.width);
    ASSERT_EQ(actual.height, reference.height);

    double similarity = testing_support::Ssim(actual, reference);
    std::printf("%s: SSIM %.4f against its reference (at least %.2f passes)\n", shot.name, similarity, shot.similarEnough);
    if (similarity < shot.similarEnough) {
        fs::path difference = folder_.Path() / (std::string(shot.name) + "-difference.png");
        testing_support::WritePicture(testing_support::Difference(actual, reference), difference);
        ADD_FAILURE() << "SSIM " << similarity << " against " << referenceFile << " is below " << shot.similarEnough
                      << "\nrendered: " << rendered << "\ndifference: " << difference;
    }
}

INSTANTIATE_TEST_SUITE_P(MainJob, ShowcasePicture, ::testing::ValuesIn(kShots),
                         [](const ::testing::TestParamInfo<Shot>& test) {
                             std::string name = test.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
