// The demo program as a person runs it: unattended with a frame count, and by hand with the
// "Drop a box" button and Escape.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>

#include "tests/support/private_display.h"
#include "tests/support/wait_until.h"
#include "tests/support/working_folder.h"
#include "tests/support/x11_driver.h"

namespace {

namespace fs = std::filesystem;

struct BoxRest {
    int box;
    float x, y, z;
};

// The "Box N at x y z" lines of the demo's report.
std::vector<BoxRest> RestingBoxes(const std::string& out) {
    std::vector<BoxRest> boxes;
    std::regex line(R"(Box (\d+) at (-?[\d.]+) (-?[\d.]+) (-?[\d.]+)\r\n)");
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
        boxes.push_back({std::stoi((*it)[1]), std::stof((*it)[2]), std::stof((*it)[3]), std::stof((*it)[4])});
    return boxes;
}

struct Rgb {
    int r, g, b;
};

// A PNG's pixels, read through ImageMagick.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> bytes;

    explicit Picture(const fs::path& png) {
        std::istringstream size(testing_support::Run("identify -format '%w %h' '" + png.string() + "'"));
        size >> width >> height;
        fs::path raw = png.string() + ".rgb";
        testing_support::Run("convert '" + png.string() + "' -depth 8 'rgb:" + raw.string() + "'");
        std::FILE* file = std::fopen(raw.c_str(), "rb");
        bytes.resize(static_cast<size_t>(width) * height * 3);
        if (file == nullptr || std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) bytes.clear();
        if (file != nullptr) std::fclose(file);
    }

    Rgb At(int x, int y) const {
        const unsigned char* p = &bytes[(static_cast<size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
};

// The crates are strongly orange, the ground a muted green, whatever the light.
bool IsCrate(Rgb c) { return c.r > 60 && 10 * c.r > 14 * c.g && c.r > 3 * c.b; }
bool IsGround(Rgb c) { return c.g > c.r && c.g > c.b && c.g > 40; }
// Sparks are thrown where a box lands, so they may lie between a crate and the ground.
bool IsSpark(Rgb c) { return c.r > 150 && c.g > 150; }

class Demo : public ::testing::Test {
protected:
    void SetUp() override {
        // The demo works in its own folder; a copy of its own keeps parallel runs apart.
        fs::copy_file(testing_support::OutputFolder() / "quillon_demo", folder_.Path() / "quillon_demo");
        for (const char* library : {"libQuillon.so", "libOdeWrap.so", "libQuillonRecorder.so.1"})
            fs::create_symlink(testing_support::OutputFolder() / library, folder_.Path() / library);
    }

    // Starts the demo in the background; Finish waits for it.
    void Start(const std::string& arguments) {
        std::string command = "( cd / && '" + (folder_.Path() / "quillon_demo").string() + "' " + arguments + " > '" +
                              (folder_.Path() / "out.txt").string() + "' 2> '" + (folder_.Path() / "err.txt").string() +
                              "'; echo $? > '" + (folder_.Path() / "status.txt").string() + "' ) &";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // The exit status, or -1 when the demo is still running shortly before the test's time is up.
    int Finish() {
        std::string status;
        bool ended = testing_support::WaitUntil(
            [&] {
                status = folder_.Read("status.txt");
                return !status.empty() && status.back() == '\n';
            },
            std::chrono::seconds(100));
        return ended ? std::stoi(status) : -1;
    }

    // Waits until the demo has reported that the box landed.
    bool Landed(int box) const {
        return testing_support::WaitUntil(
            [&] { return Out().find("Box " + std::to_string(box) + " hit at speed") != std::string::npos; });
    }

    std::string Out() const { return folder_.Read("out.txt"); }
    std::string Err() const { return folder_.Read("err.txt"); }

    testing_support::PrivateDisplay display_;
    testing_support::WorkingFolder folder_;
};

// Unattended runs with either physics: the engine's own, or ODE through the bridge (whose balls
// of radius 1 rest at the same height as the boxes of edge 2).
class UnattendedDemo : public Demo, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Physics, UnattendedDemo, ::testing::Values("", "--ode"));

TEST_P(UnattendedDemo, LeavesEveryBoxOnThePlaneOrOnAnotherBox) {
    testing_support::DialogAnswerer answerer(testing_support::DialogButton::Accept);
    fs::path shot = folder_.Path() / "demo.png";
    Start("--frames 300 --screenshot '" + shot.string() + "' " + GetParam());
    ASSERT_EQ(Finish(), 0) << Err();

    std::string out = Out();
    EXPECT_NE(out.find("Creating Mesh:PlanePrefab1\r\n"), std::string::npos);
    EXPECT_NE(out.find("Boxes: 5\r\n"), std::string::npos) << out;
    std::vector<BoxRest> boxes = RestingBoxes(out);
    ASSERT_EQ(boxes.size(), 5u) << out;
    int onTheGround = 0;
    for (const BoxRest& rest : boxes) {
        // On the ground the centre is 1 up; leaning on or lying on another box, at most 3.
        EXPECT_GE(rest.y, 0.95f) << "box " << rest.box << " sank into the ground";
        EXPECT_LE(rest.y, 3.05f) << "box " << rest.box << " is still in the air";
        onTheGround += std::abs(rest.y - 1.0f) < 0.05f;
        EXPECT_NE(out.find("Box " + std::to_string(rest.box) + " hit at speed"), std::string::npos)
            << "no sparks for box " << rest.box;
    }
    EXPECT_GE(onTheGround, 3) << out;
    std::smatch contacts;
    ASSERT_TRUE(std::regex_search(out, contacts, std::regex(R"(Contacts: (\d+))")));
    EXPECT_GT(std::stol(contacts[1]), 0);

    // In the picture, the lowest crate pixel of a column meets the ground (or sparks on it) just below.
    Picture picture(shot);
    ASSERT_FALSE(picture.bytes.empty()) << "no screenshot at " << shot;
    int crateColumns = 0, standing = 0;
    for (int x = 0; x < picture.width; ++x) {
        int lowest = -1;
        for (int y = 0; y < picture.height; ++y)
            if (IsCrate(picture.At(x, y))) lowest = y;
        if (lowest < 0) continue;
        ++crateColumns;
        for (int below = lowest + 1; below <= lowest + 4 && below < picture.height; ++below)
            if (IsGround(picture.At(x, below)) || IsSpark(picture.At(x, below))) {
                ++standing;
                break;
            }
    }
    EXPECT_GT(crateColumns, 40) << "the crates are hardly in view";
    EXPECT_GE(standing * 10, crateColumns * 8) << standing << " of " << crateColumns << " crate columns meet the ground";
}

TEST_F(Demo, TheButtonDropsBoxesAndEscapeQuits) {
    {
        testing_support::DialogAnswerer answerer(testing_support::DialogButton::Accept);
        Start("");
        std::string window = testing_support::WaitForWindow("OGRE Render Window", 30);
        ASSERT_FALSE(window.empty()) << Err();
        testing_support::Run("xdotool windowfocus --sync " + window);
        // The first box lands once frames run, and with them the GUI that hears the clicks.
        ASSERT_TRUE(Landed(1)) << Out() << Err();
        for (int box = 2; box <= 3; ++box) {
            testing_support::Xdo("mousemove --window " + window + " 100 33");
            testing_support::Xdo("click 1");
            EXPECT_TRUE(Landed(box)) << "the click on the button dropped no box\n" << Out();
        }
        testing_support::Xdo("key --window " + window + " Escape");
    }
    ASSERT_EQ(Finish(), 0) << Err();
    EXPECT_NE(Out().find("Boxes: 3\r\n"), std::string::npos) << "one box at the start and one per click\n" << Out();
}

}  // namespace
