// Frame rendering, the window size and the scene-wide settings, against the real engine.
#include <OgreImage.h>
#include <OgreManualObject.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <OgreRenderWindow.h>

#include <OgreViewport.h>

#include <fstream>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/content/scene_file/scene_resources.h"
#include "tests/engine/engine_objects.h"
#include "tests/support/wait_until.h"

namespace {

using Frame = EngineTest;

// The scene manager the engine currently holds, the one that the exports under test work on.
Ogre::SceneManager& CurrentScene() {
    return testing_support::TheScene();
}

// A red square across the middle of the camera's view: the camera at (0, 10, 50) looks at the origin.
void PutRedSquareAtTheOrigin() {
    // A 10 by 10 quad in the plane z = 0, centred on the origin and drawn with the Quillon/Red
    // material.
    Ogre::ManualObject* square = CurrentScene().createManualObject("RedSquare");
    square->begin("Quillon/Red", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    square->position(-5, -5, 0);
    square->position(5, -5, 0);
    square->position(5, 5, 0);
    square->position(-5, 5, 0);
    square->quad(0, 1, 2, 3);
    square->end();
    CurrentScene().getRootSceneNode()->attachObject(square);
}

// Scales by size - 1 so a fraction of 1.0 lands on the last pixel; 0.5 on an 800-pixel width gives
// 399.5, truncated to 399.
Ogre::ColourValue PixelAt(const Ogre::Image& image, double fractionX, double fractionY) {
    return image.getColourAt(static_cast<uint32_t>(fractionX * (image.getWidth() - 1)),
                             static_cast<uint32_t>(fractionY * (image.getHeight() - 1)), 0);
}

Ogre::Image LoadScreenshot(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    // The stream is not freed on close, since it lives on this function's stack; the format is
    // given as png.
    Ogre::DataStreamPtr data(new Ogre::FileStreamDataStream(&stream, false));
    Ogre::Image image;
    image.load(data, "png");
    return image;
}

// The default window is 800x600; the middle must be red and all four corners near black.
TEST_F(Frame, ScreenshotShowsTheCameraView) {
    ASSERT_NE(StartWithCamera(), 0u);
    PutRedSquareAtTheOrigin();
    ASSERT_EQ(Render3D(), 1);
    ASSERT_EQ(SaveScreenshot("view.png"), 1);

    Ogre::Image shot = LoadScreenshot("view.png");
    ASSERT_EQ(shot.getWidth(), 800u);
    ASSERT_EQ(shot.getHeight(), 600u);
    Ogre::ColourValue middle = PixelAt(shot, 0.5, 0.5);
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_LT(middle.g, 0.1f);
    EXPECT_LT(middle.b, 0.1f);
    for (auto [x, y] : {std::pair{0.05, 0.05}, {0.95, 0.05}, {0.05, 0.95}, {0.95, 0.95}}) {
        Ogre::ColourValue corner = PixelAt(shot, x, y);
        EXPECT_LT(corner.r + corner.g + corner.b, 0.1f) << "corner at " << x << ", " << y;
    }
}

// Rendering must succeed both with no scene manager and with one but no camera or viewport.
TEST_F(Frame, RendersAWindowWithoutViewportsBeforeTheCameraExists) {
    ASSERT_EQ(StartEngine(), 1);
    EXPECT_EQ(Render3D(), 1);
    CreateSceneMan();
    EXPECT_EQ(Render3D(), 1);
}

TEST_F(Frame, CameraAspectFollowsTheViewportInPixels) {
    EngineHandle camera = StartWithCamera();
    ASSERT_NE(camera, 0u);
    // 800 / 600 gives 1.3333334.
    EXPECT_FLOAT_EQ(testing_support::CameraNamed("PlayerCam").getAspectRatio(), 1.3333334f);
    EXPECT_EQ(testing_support::CameraNamed("PlayerCam").getName(), "PlayerCam");
}

TEST_F(Frame, DisplaySizeFollowsTheWindowAfterAResizeAndTheCameraKeepsItsAspectRatio) {
    EngineHandle camera = StartWithCamera();
    ASSERT_NE(camera, 0u);
    std::string window = testing_support::WaitForWindow("OGRE Render Window", 5);
    ASSERT_FALSE(window.empty());
    testing_support::Run("xdotool windowsize " + window + " 640 400");
    // The resize arrives as an X message that the next frames dispatch.
    EXPECT_TRUE(testing_support::WaitUntil([] {
        Render3D();
        return DisplayWidth() == 640;
    })) << DisplayWidth();
    EXPECT_EQ(DisplayWidth(), 640);
    EXPECT_EQ(DisplayHeight(), 400);
    // The viewport fills the new window, but the camera's aspect ratio was given once, by InitCamera:
    // the picture is stretched, as it always was, rather than widened.
    const Ogre::Viewport& viewport = *testing_support::CameraNamed("PlayerCam").getViewport();
    EXPECT_EQ(viewport.getActualWidth(), 640);
    EXPECT_EQ(viewport.getActualHeight(), 400);
    EXPECT_FLOAT_EQ(testing_support::CameraNamed("PlayerCam").getAspectRatio(), 1.3333334f);
}

TEST_F(Frame, CloseButtonClosesTheWindowAtTheNextFrames) {
    ASSERT_NE(StartWithCamera(), 0u);
    std::string window = testing_support::WaitForWindow("OGRE Render Window", 5);
    ASSERT_FALSE(window.empty());
    // The close request arrives as an X message, so the wait renders frames until the window
    // reports itself closed.
    testing_support::SendCloseRequest(window);
    Ogre::RenderWindow* renderWindow = Ogre::Root::getSingleton().getAutoCreatedWindow();
    EXPECT_TRUE(testing_support::WaitUntil([&] {
        Render3D();
        return renderWindow->isClosed();
    }));
    // Nothing listens for the close here, so frames go on; they just have no window to draw in.
    EXPECT_EQ(Render3D(), 1);
}

// 0 to 3 pick the techniques; 17, which is 0x11, and 0x12 are the engine's own values for stencil
// additive and stencil modulative and pass through unchanged.
TEST_F(Frame, ShadowTypesMapToTheEngineTechniques) {
    ASSERT_EQ(StartEngine(), 1);
    CreateSceneMan();
    const std::pair<int, Ogre::ShadowTechnique> cases[] = {
        {1, Ogre::SHADOWTYPE_TEXTURE_MODULATIVE}, {2, Ogre::SHADOWTYPE_STENCIL_MODULATIVE},
        {3, Ogre::SHADOWTYPE_STENCIL_ADDITIVE},   {0, Ogre::SHADOWTYPE_NONE},
        {17, Ogre::SHADOWTYPE_STENCIL_ADDITIVE},  {0x12, Ogre::SHADOWTYPE_STENCIL_MODULATIVE},
    };
    for (auto [argument, technique] : cases) {
        SetShadowType(argument);
        EXPECT_EQ(CurrentScene().getShadowTechnique(), technique) << "argument " << argument;
    }
    EXPECT_EQ(Render3D(), 1);
}

TEST_F(Frame, AmbientLightTakesTheColourWithFullAlpha) {
    ASSERT_EQ(StartEngine(), 1);
    CreateSceneMan();
    AmbientLight(0.25f, 0.5f, 0.75f);
    // The three colour components are kept and alpha is set to 1.
    EXPECT_EQ(CurrentScene().getAmbientLight(), Ogre::ColourValue(0.25f, 0.5f, 0.75f, 1.0f));
}

// GetManager gives one handle per scene manager; loading a scene makes a second one current, and
// SetManager switches back to the first without destroying the second.
TEST_F(Frame, SetManagerMakesAnotherSceneCurrentAndKeepsTheOldOne) {
    ASSERT_EQ(StartEngine(), 1);
    CreateSceneMan();
    const EngineHandle first = GetManager();
    ASSERT_NE(first, 0u);
    EXPECT_EQ(CurrentScene().getName(), "GenericSMInstance");
    EXPECT_EQ(GetManager(), first) << "one scene manager, one handle";
    // A scene file makes a scene manager of its own and makes it current.
    testing_support::WriteSceneResource(folder_.Path(), "second.osm", "<?xml version=\"1.0\"?>\n<oe_scene />\n");
    LoadScene("second.osm");
    const EngineHandle second = GetManager();
    ASSERT_NE(second, 0u);
    ASSERT_NE(second, first);
    Ogre::SceneManager& loaded = CurrentScene();
    EXPECT_NE(loaded.getName(), "GenericSMInstance");

    SetManager(first);
    EXPECT_EQ(GetManager(), first);
    // The loaded scene stays registered after the switch.
    EXPECT_TRUE(Ogre::Root::getSingleton().hasSceneManager(loaded.getName()));
    // Ambient light now applies to the first scene, showing it is current again.
    AmbientLight(1, 0, 0);
    EXPECT_EQ(CurrentScene().getName(), "GenericSMInstance");
    EXPECT_EQ(CurrentScene().getAmbientLight(), Ogre::ColourValue::Red);
    SetManager(second);
    EXPECT_EQ(&CurrentScene(), &loaded);
}

}  // namespace
