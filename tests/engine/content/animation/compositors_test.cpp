// Compositors on the camera's viewport: added switched off, then switched on and off by name.
#include <OgreColourValue.h>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/image_checks.h"

namespace {

// Each test starts the engine with a camera first. GreenShare renders one frame, saves it as a
// screenshot in the test folder, loads it back and returns the fraction of pixels that count as
// greenish, so 0.99 means nearly the whole view.
class Compositors : public EngineTest {
protected:
    void SetUp() override { ASSERT_NE(StartWithCamera(), 0u); }

    // Share of the rendered view that is plain green.
    double GreenShare() {
        EXPECT_EQ(Render3D(), 1);
        const std::string file = (folder_.Path() / "view.png").string();
        EXPECT_EQ(SaveScreenshot(file.c_str()), 1);
        Ogre::Image image = testing_support::LoadScreenshot(file);
        // The cast makes this a floating-point division; an integer quotient would give 0 for any
        // share below the whole image.
        return static_cast<double>(testing_support::CountPixels(image, testing_support::Greenish)) /
               (image.getWidth() * image.getHeight());
    }
};

// ApplyCompositor adds the compositor switched off, so the first share stays under 0.01 until
// EnableCompositor turns it on.
TEST_F(Compositors, TheFlagSwitchesAnAppliedCompositorOnAndOff) {
    ApplyCompositor("Quillon/GreenScreen");
    EXPECT_LT(GreenShare(), 0.01);
    EnableCompositor("Quillon/GreenScreen", 1);
    EXPECT_GT(GreenShare(), 0.99);
    EnableCompositor("Quillon/GreenScreen", 0);
    EXPECT_LT(GreenShare(), 0.01);
}

// Naming an unknown compositor, or enabling one that was never applied, leaves the view as it was
// and only writes to the log.
TEST_F(Compositors, UnknownOrUnappliedCompositorsAreLogged) {
    ApplyCompositor("Quillon/NoSuchCompositor");
    EnableCompositor("Quillon/GreenScreen", 1);
    const std::string log = folder_.Read("Ogre.log");
    EXPECT_NE(log.find("Quillon/NoSuchCompositor"), std::string::npos);
    EXPECT_NE(log.find("compositor 'Quillon/GreenScreen' is not on the camera's viewport"), std::string::npos);
    EXPECT_LT(GreenShare(), 0.01);
}

}  // namespace
