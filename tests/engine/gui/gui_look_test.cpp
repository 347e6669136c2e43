// What the GUI shows over the 3D view, and how it fails on bad names and missing data.
#include <OgreDataStream.h>
#include <OgreImage.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreViewport.h>

#include <fstream>
#include <regex>

#include "tests/engine/gui/gui_fixture.h"

namespace {

using GuiLook = GuiTest;

// True when the pixel is the pure green the test paints the 3D view with.
bool IsBackground(const Ogre::Image& image, float x, float y) {
    // x and y are fractions of the image size: 0.1 of an 800-pixel width reads column 80.
    Ogre::ColourValue colour = image.getColourAt(static_cast<uint32_t>(x * static_cast<float>(image.getWidth())),
                                                 static_cast<uint32_t>(y * static_cast<float>(image.getHeight())), 0);
    // Loose limits, so a green that the renderer shades slightly still counts as the background.
    return colour.g > 0.9f && colour.r < 0.1f && colour.b < 0.1f;
}

TEST_F(GuiLook, AFrameWindowWithItsButtonIsDrawnOverThe3DView) {
    Start();
    // With the 3D view painted plain green, any pixel that is not green was drawn by the GUI.
    Ogre::Root::getSingleton().getAutoCreatedWindow()->getViewport(0)->setBackgroundColour(Ogre::ColourValue::Green);
    EngineHandle frame = MakeWindow(0.25f, 0.25f, 0.5f, 0.5f, "Shown", GuiRoot());
    ASSERT_NE(CreateButton(0.25f, 0.5f, 0.5f, 0.25f, "Press", frame), 0u);
    RenderSome();
    ASSERT_EQ(SaveScreenshot("gui.png"), 1);

    std::ifstream file("gui.png", std::ios::binary);
    Ogre::Image image;
    // The stream is told not to free the ifstream, which this scope owns.
    image.load(Ogre::DataStreamPtr(new Ogre::FileStreamDataStream(&file, false)), "png");
    // The pixel checks below divide by 800 and 600, so they only hold for a window of that size.
    ASSERT_EQ(image.getWidth(), 800u);
    EXPECT_TRUE(IsBackground(image, 0.1f, 0.1f)) << "the 3D view around the window";
    EXPECT_TRUE(IsBackground(image, 0.9f, 0.9f));
    const CEGUI::Rectf button = GuiWindowNamed("Press").getUnclippedOuterRect().get();
    // Just inside the frame's top left corner at a quarter of the window, where its title bar is
    // drawn.
    EXPECT_FALSE(IsBackground(image, 0.26f, 0.27f)) << "the frame window's title bar";
    // Four pixels in from the button's left edge and halfway down it, turned from pixels into
    // fractions of the window.
    EXPECT_FALSE(IsBackground(image, (button.left() + 4) / 800, (button.top() + button.bottom()) / 2 / 600))
        << "the button";
}

TEST_F(GuiLook, ADuplicateNameIsRefusedWithAMessageInBothLogs) {
    Start();
    ASSERT_NE(MakeWindow(0.1f, 0.1f, 0.3f, 0.3f, "Twin", GuiRoot()), 0u);
    EngineHandle frame = MakeWindow(0.5f, 0.1f, 0.3f, 0.3f, "Other", GuiRoot());
    // The name is refused even though the first Twin has a different parent.
    EXPECT_EQ(CreateButton(0.1f, 0.1f, 0.3f, 0.3f, "Twin", frame), 0u);
    // The log check below shows that Sheet already names an existing window.
    EXPECT_EQ(MakeWindow(0.1f, 0.1f, 0.3f, 0.3f, "Sheet", GuiRoot()), 0u);
    // Parent 0 is no GUI window, so the window is refused.
    EXPECT_EQ(MakeWindow(0.1f, 0.1f, 0.3f, 0.3f, "Orphan", 0), 0u);
    // None of the refusals stops the frames.
    EXPECT_EQ(Render3D(), 1);
    EXPECT_NE(folder_.Read("CEGUI.log").find("named \"Twin\" already exists"), std::string::npos);
    EXPECT_NE(folder_.Read("CEGUI.log").find("named \"Sheet\" already exists"), std::string::npos);
    // The engine log names the export that failed.
    EXPECT_NE(folder_.Read("Ogre.log").find("CreateButton"), std::string::npos);
    EXPECT_NE(folder_.Read("Ogre.log").find("\"Orphan\" is not a GUI window"), std::string::npos);
}

// One case of a missing resource: its test name, the config line to remove and the file the GUI
// log should then name.
struct MissingData {
    const char* name;
    // A line of resources.cfg that the case removes.
    std::string location;
    const char* missingFile;

    friend void PrintTo(const MissingData& data, std::ostream* out) { *out << data.name; }
};

class GuiMissingData : public GuiTest, public ::testing::WithParamInterface<MissingData> {};

TEST_P(GuiMissingData, LeavesNoGuiAndSaysWhichFileIsMissing) {
    std::string resources = folder_.Read("resources.cfg");
    std::string pruned = std::regex_replace(resources, std::regex(GetParam().location + "\n"), "");
    // Proves the line existed, since otherwise nothing would be missing.
    ASSERT_NE(pruned, resources);
    folder_.Write("resources.cfg", pruned);
    // Starts without the GUI, so InitGui runs here under the pruned config.
    Start(false);

    EXPECT_EQ(InitGui(0), 0);
    // A failed InitGui leaves no root, so windows made under it are refused too.
    EXPECT_EQ(GuiRoot(), 0u);
    EXPECT_EQ(MakeWindow(0.1f, 0.1f, 0.3f, 0.3f, "After", GuiRoot()), 0u);
    EXPECT_EQ(Render3D(), 1) << "the 3D view goes on without the GUI";
    EXPECT_NE(folder_.Read("CEGUI.log").find(GetParam().missingFile), std::string::npos);
    EXPECT_NE(folder_.Read("Ogre.log").find(std::string("InitGui")), std::string::npos);
}

// Each case is named by its name field rather than by an index.
INSTANTIATE_TEST_SUITE_P(Cases, GuiMissingData,
                         ::testing::Values(MissingData{"Scheme", "FileSystem=.*/schemes", "TaharezLook.scheme"},
                                           MissingData{"Font", "FileSystem=media/fonts", "Tahoma-12.font"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
