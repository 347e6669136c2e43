// The physics debug view: holding F3 outlines every body in white lines, releasing it hides them.
#include <OgreColourValue.h>

#include "tests/engine/image_checks.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/wait_until.h"

namespace {

using DebugView = PhysicsTest;

using testing_support::WaitUntil;
using testing_support::Xdo;

TEST_F(DebugView, HoldingF3OutlinesTheBodies) {
    StartPhysics();
    std::string window = testing_support::WaitForWindow("OGRE Render Window", 10);
    ASSERT_FALSE(window.empty());
    // Focusing the window and placing the pointer inside it lets the key presses sent through
    // xdotool reach it.
    Xdo("windowfocus --sync " + window);
    Xdo("mousemove --window " + window + " 400 300");
    PositionCamera(camera_, 0, 0, 10);
    CameraLookAt(camera_, 0, 0, 0);
    // Mass 0 gives a static box.
    Box(4, 0, 0, 0, 0);  // no entity: only the outline can show it

    // Renders a frame, saves it and counts whitish pixels in the middle half of the width; -1
    // means the screenshot was not saved.
    auto whiteInTheMiddle = [&](const char* file) {
        Render3D();
        if (SaveScreenshot(file) != 1) return -1;
        Ogre::Image shot = testing_support::LoadScreenshot(file);
        return testing_support::CountPixels(shot, testing_support::Whitish, shot.getWidth() / 4, shot.getWidth() * 3 / 4);
    };
    EXPECT_EQ(whiteInTheMiddle("before.png"), 0);
    Xdo("keydown --window " + window + " F3");
    int white = 0;
    // Polled until more than 100 white pixels show; the last count is kept for the failure
    // message.
    EXPECT_TRUE(WaitUntil([&] { return (white = whiteInTheMiddle("held.png")) > 100; })) << white << " white pixels";
    Xdo("keyup --window " + window + " F3");
    EXPECT_TRUE(WaitUntil([&] { return (white = whiteInTheMiddle("released.png")) == 0; })) << white << " white pixels";
}

}  // namespace
