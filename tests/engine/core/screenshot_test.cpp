// SaveScreenshot: the picture formats it writes, chosen by the name's extension, the names it refuses,
// and the stages of start-up before any camera shows anything, where the engine itself would end the
// process.
#include <OgreColourValue.h>
#include <OgreDataStream.h>
#include <OgreImage.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/image_checks.h"

namespace {

using Screenshot = EngineTest;
using Bytes = std::vector<unsigned char>;

Bytes ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A red box across the middle of the view of the camera at (0, 10, 50) looking at the origin.
void PutRedBoxAtTheOrigin() {
    const EngineHandle node = CreateSceneNode("RedBox");
    const EngineHandle box = CreateEntity("RedBox", "box.mesh");
    AttachObject(node, box);
    EntitySetMaterial(box, "Quillon/Red");
    NodeScale(node, 10, 10, 10);
}

TEST_F(Screenshot, WritesPngOrJpegByTheExtensionInAnyCase) {
    ASSERT_NE(StartWithCamera(), 0u);
    PutRedBoxAtTheOrigin();
    ASSERT_EQ(Render3D(), 1);
    const Bytes png = {0x89, 'P', 'N', 'G'};
    const Bytes jpeg = {0xff, 0xd8, 0xff};
    const struct {
        const char* name;
        const Bytes& signature;
    } cases[] = {{"shot.png", png}, {"shot.PNG", png}, {"shot.jpg", jpeg}, {"shot.JPG", jpeg}, {"shot.jpeg", jpeg},
                 {"shot.Jpeg", jpeg}};
    for (const auto& written : cases) {
        SCOPED_TRACE(written.name);
        ASSERT_EQ(SaveScreenshot(written.name), 1) << LastError();
        Bytes file = ReadAll(written.name);
        ASSERT_GT(file.size(), written.signature.size());
        EXPECT_TRUE(std::equal(written.signature.begin(), written.signature.end(), file.begin()));

        // Read back by its first bytes alone: the red square in the middle, the background in the corners.
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(file.data(), file.size(), false, true));
        Ogre::Image shot;
        shot.load(stream, "");
        ASSERT_EQ(shot.getWidth(), 800u);
        ASSERT_EQ(shot.getHeight(), 600u);
        EXPECT_TRUE(testing_support::Reddish(shot.getColourAt(400, 300, 0)));
        const Ogre::ColourValue corner = shot.getColourAt(10, 10, 0);
        EXPECT_LT(corner.r + corner.g + corner.b, 0.1f);
    }
}

TEST_F(Screenshot, RefusesAnyOtherExtensionNamingTheFormatsItWrites) {
    ASSERT_NE(StartWithCamera(), 0u);
    ASSERT_EQ(Render3D(), 1);
    for (const std::string name : {"shot.bmp", "shot.tga", "shot.dds", "shot.mesh", "shot.txt", "shot", "shot.png.txt"}) {
        SCOPED_TRACE(name);
        ClearError();
        EXPECT_EQ(SaveScreenshot(name.c_str()), 0);
        EXPECT_EQ(std::string(LastError()), "SaveScreenshot: cannot write the screenshot \"" + name +
                                                 "\": its name must end in .png, .jpg or .jpeg");
        EXPECT_FALSE(std::filesystem::exists(name));
    }
}

// In the child of a death test: SaveScreenshot after `prepare` must come back refused, naming the call
// that is missing, and write nothing.
[[noreturn]] void SaveAndReport(void (*prepare)()) {
    prepare();
    ClearError();
    const int written = SaveScreenshot("early.png");
    const std::string error = LastError();
    if (written != 0 || error.find("call InitCamera before SaveScreenshot") == std::string::npos ||
        std::filesystem::exists("early.png")) {
        std::fprintf(stderr, "answered %d, error \"%s\"\n", written, error.c_str());
        std::_Exit(1);
    }
    std::_Exit(0);
}

void StartTheEngine() {
    testing_support::DialogAnswerer answer(testing_support::DialogButton::Accept);
    if (InitOgre() != 1) std::_Exit(2);
}

TEST_F(Screenshot, IsRefusedBeforeACameraShowsAnything) {
    GTEST_FLAG_SET(death_test_style, "fast");
    const struct {
        const char* stage;
        void (*prepare)();
    } stages[] = {{"engine only", [] { StartTheEngine(); }},
                  {"scene manager", [] {
                       StartTheEngine();
                       CreateSceneMan();
                   }},
                  {"GUI without a camera", [] {
                       StartTheEngine();
                       CreateSceneMan();
                       if (InitGui(0) != 1) std::_Exit(3);
                   }}};
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.stage);
        EXPECT_EXIT(SaveAndReport(stage.prepare), ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
