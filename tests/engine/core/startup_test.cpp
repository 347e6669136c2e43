// Engine start-up against the real engine in a real X window: the dialog, resources, bad input.
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

#include "tests/engine/engine_fixture.h"

namespace {

using testing_support::DialogButton;

using Startup = EngineTest;

TEST_F(Startup, AcceptedDialogStartsTheEngineAndOpensTheWindow) {
    ASSERT_EQ(StartEngine(DialogButton::Accept), 1);
    EXPECT_FALSE(testing_support::WaitForWindow("OGRE Render Window", 5).empty());
    EXPECT_EQ(DisplayWidth(), 800);
    EXPECT_EQ(DisplayHeight(), 600);
}

TEST_F(Startup, CancelledDialogAnswersMinusOneAndOpensNoWindow) {
    EXPECT_EQ(StartEngine(DialogButton::Cancel), -1);
    ASSERT_NE(Ogre::Root::getSingletonPtr(), nullptr);
    EXPECT_EQ(Ogre::Root::getSingleton().getAutoCreatedWindow(), nullptr);
}

}  // namespace
