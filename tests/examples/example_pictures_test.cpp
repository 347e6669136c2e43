// Every example, in C and in Python, run without anyone at the screen for its fixed number of frames
// (and once more for each further run the build lists, with that run's arguments): each picture must
// pass as the run's reference (examples/pictures/NAME.png, NAME-RUN.png), and the two languages'
// pictures as each other, since they make the same calls in the same order.
// QUILLON_UPDATE_REFERENCES=1 rewrites the references from the C pictures (picture_comparison.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/picture_comparison.h"
#include "tests/support/private_display.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;

// One run of an example: the example's own arguments, if any, and the picture it is compared with.
struct Example {
    std::string name;
    std::string run;        // "" for the run without arguments of its own
    std::string arguments;  // the example's own, as the shell reads them
    int frames;

    std::string Picture() const { return run.empty() ? name : name + "-" + run; }
};

void PrintTo(const Example& example, std::ostream* out) { *out << example.Picture(); }

// The build's list, "name=frames" or "name/run=frames arguments", separated by commas.
std::vector<Example> Examples() {
    std::vector<Example> examples;
    std::stringstream list(QUILLON_EXAMPLES);
    for (std::string entry; std::getline(list, entry, ',');) {
        const size_t equals = entry.find('=');
        const size_t slash = entry.find('/');
        const size_t space = entry.find(' ', equals);
        Example example;
        example.name = entry.substr(0, std::min(slash, equals));
        if (slash < equals) example.run = entry.substr(slash + 1, equals - slash - 1);
        if (space != std::string::npos) example.arguments = entry.substr(space);
        example.frames = std::atoi(entry.c_str() + equals + 1);
        examples.push_back(example);
    }
    return examples;
}

// Frames come out alike run after run: the examples step by a fixed time, and the engine's own clock
// (particles, the statistics panel) steps by the same time a frame. What little differs between runs,
// and between the languages, is the grain of the software renderer.
constexpr const char* kFrameTime = "0.0166667";  // the examples' step, 1/60 s
constexpr const char* kSanitizerTracerCrash = "LeakSanitizer has encountered a fatal error";

fs::path Reference(const Example& example) {
    return fs::path(QUILLON_EXAMPLES_DIR) / "pictures" / (example.Picture() + ".png");
}

class ExamplePicture : public ::testing::TestWithParam<Example> {
protected:
    // Runs the command line in the working folder, its output kept in `log`; its exit status.
    //
    // LeakSanitizer's own tracer now and then crashes while it stops a program's threads at exit
    // ("LeakSanitizer has encountered a fatal error", a known fault of the sanitizer, seen here once in
    // some 800 sanitized runs of the engine): that run, and only that kind of failure, is run once more.
    // A leak report, or any other failure, fails the test.
    int Run(const std::string& command, const std::string& log) {
        const std::string line = "cd '" + folder_.Path().string() +
                                 "' && QUILLON_NO_CONFIG_DIALOG=1 QUILLON_FRAME_TIME=" + kFrameTime + " " + command +
                                 " > '" + (folder_.Path() / log).string() + "' 2>&1";
        const int status = std::system(line.c_str());
        if (status == 0) return status;
        const std::string output = folder_.Read(log);
        if (output.find(kSanitizerTracerCrash) == std::string::npos) return status;
        std::printf("LeakSanitizer's tracer crashed at the end of the run; running it again:\n%s\n", output.c_str());
        return std::system(line.c_str());
    }

    std::string Arguments(const Example& example, const fs::path& picture) {
        return example.arguments + " --frames " + std::to_string(example.frames) + " --screenshot '" +
               picture.string() + "'";
    }

    testing_support::PrivateDisplay display_;
    testing_support::WorkingFolder folder_;
};

TEST_P(ExamplePicture, LooksLikeItsReferenceInBothLanguages) {
    const Example& example = GetParam();
    const fs::path c = folder_.Path() / "c.png";
    ASSERT_EQ(Run("'" + (testing_support::OutputFolder() / ("example_" + example.name)).string() + "'" +
                      Arguments(example, c),
                  "c.txt"),
              0)
        << folder_.Read("c.txt");
    const fs::path python = folder_.Path() / "python.png";
    ASSERT_EQ(Run("QUILLON_LIBRARY_PATH='" + testing_support::OutputFolder().string() + "' PYTHONPATH='" +
                      QUILLON_PYTHON_PACKAGE_DIR + "' PYTHONMALLOC=malloc '" + QUILLON_EXAMPLE_PYTHON + "' '" +
                      (fs::path(QUILLON_EXAMPLES_DIR) / (example.name + ".py")).string() + "'" +
                      Arguments(example, python),
                  "python.txt"),
              0)
        << folder_.Read("python.txt");

    testing_support::ExpectPictureLooksLikeReference(c, Reference(example), testing_support::kLikeItsReference,
                                                     example.Picture() + "-c");
    testing_support::ExpectPicturesAgree(python, c, testing_support::kLikeItsReference,
                                         example.Picture() + "-python");
}

class ExampleReference : public ::testing::TestWithParam<Example> {};

// The picture with a square of `size` pixels centred on (x, y), each channel at whichever end of its
// range lies farther from the channel's mean under it: a small object that the picture did not show.
testing_support::RgbPicture WithSquare(testing_support::RgbPicture picture, int x, int y, int size) {
    const int left = std::max(0, x - size / 2), top = std::max(0, y - size / 2);
    const int right = std::min(picture.width, left + size), bottom = std::min(picture.height, top + size);
    for (size_t channel = 0; channel < 3; ++channel) {
        double sum = 0;
        for (int row = top; row < bottom; ++row)
            for (int column = left; column < right; ++column)
                sum += picture.rgb[(static_cast<size_t>(row) * picture.width + column) * 3 + channel];
        const unsigned char far = sum / ((right - left) * (bottom - top)) < 128 ? 255 : 0;
        for (int row = top; row < bottom; ++row)
            for (int column = left; column < right; ++column)
                picture.rgb[(static_cast<size_t>(row) * picture.width + column) * 3 + channel] = far;
    }
    return picture;
}

// The comparison above must see each of these faults in every reference: colour faults over the whole
// picture, and a small object gone from where four tiles meet, where it changes least of any one tile.
TEST_P(ExampleReference, FailsDarkerWithRedAndBlueSwappedOrWithASmallObjectGone) {
    const Example& example = GetParam();
    const testing_support::RgbPicture reference = testing_support::ReadPicture(Reference(example));
    ASSERT_FALSE(reference.Empty()) << "no reference at " << Reference(example);
    ASSERT_EQ(reference.width, testing_support::kComparedWidth) << "references are kept at the compared size";
    ASSERT_EQ(reference.height, testing_support::kComparedHeight) << "references are kept at the compared size";
    const testing_support::PictureThresholds& thresholds = testing_support::kLikeItsReference;
    EXPECT_EQ(testing_support::PictureMismatch(example.Picture(), reference, reference, thresholds), "");

    testing_support::RgbPicture darker = reference;
    for (unsigned char& value : darker.rgb) value = static_cast<unsigned char>(value * 0.9 + 0.5);
    EXPECT_NE(testing_support::PictureMismatch(example.Picture(), darker, reference, thresholds), "") << "10% darker";

    testing_support::RgbPicture swapped = reference;
    for (size_t i = 0; i + 2 < swapped.rgb.size(); i += 3) std::swap(swapped.rgb[i], swapped.rgb[i + 2]);
    EXPECT_NE(testing_support::PictureMismatch(example.Picture(), swapped, reference, thresholds), "")
        << "red and blue swapped";

    // Smaller than the farthest crate of the showcase, on the corner of four tiles of the comparison.
    constexpr int kSmallObject = 12;
    using testing_support::kComparedHeight, testing_support::kComparedWidth, testing_support::kTileSize;
    const int cornerX = kTileSize * (kComparedWidth / kTileSize / 2);
    const int cornerY = kTileSize * (kComparedHeight / kTileSize / 2);
    EXPECT_NE(testing_support::PictureMismatch(example.Picture(), reference,
                                               WithSquare(reference, cornerX, cornerY, kSmallObject), thresholds),
              "")
        << "a small object gone from (" << cornerX << ", " << cornerY << ")";
}

std::string TestName(const ::testing::TestParamInfo<Example>& test) {
    return test.param.run.empty() ? test.param.name : test.param.name + "_" + test.param.run;
}

INSTANTIATE_TEST_SUITE_P(Gallery, ExamplePicture, ::testing::ValuesIn(Examples()), TestName);
INSTANTIATE_TEST_SUITE_P(Gallery, ExampleReference, ::testing::ValuesIn(Examples()), TestName);

}  // namespace
