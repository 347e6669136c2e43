// Start-up with no one at the screen: QUILLON_NO_CONFIG_DIALOG=1 skips the configuration dialog and
// starts on ogre.cfg as it stands; any other value leaves the dialog in place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/engine/engine_fixture.h"

namespace {

class UnattendedStartup : public EngineTest {
protected:
    void TearDown() override { unsetenv("QUILLON_NO_CONFIG_DIALOG"); }
};

TEST_F(UnattendedStartup, StartsOnOgreCfgAsItStandsWithoutTheDialog) {
    setenv("QUILLON_NO_CONFIG_DIALOG", "1", 1);
    std::string config = folder_.Read("ogre.cfg");
    const std::string mode = "Video Mode=800 x 600";
    ASSERT_NE(config.find(mode), std::string::npos) << config;
    folder_.Write("ogre.cfg", config.replace(config.find(mode), mode.size(), "Video Mode=640 x 480"));

    ASSERT_EQ(InitOgre(), 1);  // no one answers: a dialog would wait until the test times out
    EXPECT_EQ(DisplayWidth(), 640);
    EXPECT_EQ(DisplayHeight(), 480);
}

TEST_F(UnattendedStartup, WithoutOgreCfgSaysWhichFileIsMissing) {
    setenv("QUILLON_NO_CONFIG_DIALOG", "1", 1);
    folder_.Remove("ogre.cfg");
    testing::internal::CaptureStderr();
    EXPECT_EQ(InitOgre(), -1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("QUILLON_NO_CONFIG_DIALOG=1"), std::string::npos) << errors;
    EXPECT_NE(errors.find("\"ogre.cfg\" in " + folder_.Path().string()), std::string::npos) << errors;
}

TEST_F(UnattendedStartup, AnyOtherValueStillShowsTheDialog) {
    setenv("QUILLON_NO_CONFIG_DIALOG", "0", 1);
    EXPECT_EQ(StartEngine(testing_support::DialogButton::Cancel), -1);
}

}  // namespace
