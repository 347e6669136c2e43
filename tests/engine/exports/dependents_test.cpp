// What outlives the objects it uses: bodies whose node died, the physics outline after the scene is
// cleared, GUI handles of destroyed windows.
#include <CEGUI/CEGUI.h>
#include <OgreSceneManager.h>

#include "tests/engine/exports/door_fixture.h"
#include "tests/engine/engine_objects.h"
#include "tests/engine/gui_objects.h"

namespace {

Ogre::SceneManager& CurrentScene() {
    return testing_support::TheScene();
}

class Dependents : public DoorTest {
protected:
    void SetUp() override {
        DoorTest::SetUp();
        ASSERT_EQ(InitPhysics(camera_), 1);
    }

    // A falling box of edge 1 at height 10, driven by the node `name`.
    EngineHandle FallingBox(const char* name) {
        EngineHandle body = CreateBody(CollisionCube(1, 1, 1));
        AttachToNode(body, CreateSceneNode(name));
        QuaternionRecord unturned{1, 0, 0, 0};
        PositionRotateBody(body, &unturned, 0, 10, 0);
        BodyMass(body, 1, InertiaCube(1, 1, 1, 1));
        BodyGravity(body);
        return body;
    }
};

TEST_F(Dependents, ABodyWhoseNodeDiedKeepsFallingAndMovesNoNode) {
    EngineHandle body = FallingBox("Carrier");
    UpdatePhysics(0.1f);
    DestroyNode("Carrier");
    for (int step = 0; step < 10; ++step) UpdatePhysics(0.1f);
    EXPECT_EQ(std::string(LastError()), "");

    EngineHandle follower = CreateSceneNode("Follower");
    AttachToNode(body, follower);
    UpdatePhysics(0.1f);
    EXPECT_LT(NodeY(follower), 5) << "the body fell on while it had no node";
}

TEST_F(Dependents, ABodyWhoseNodeWasClearedWithTheSceneKeepsSimulating) {
    FallingBox("Carrier");
    ClearScene();
    UpdatePhysics(0.1f);
    EXPECT_EQ(Render3D(), 1);
}

// The outline node is the library's own; clearing the scene or destroying it by name deleted it
// under the physics frame listener, which touched it every frame.
TEST_F(Dependents, ThePhysicsOutlineNodeIsMadeAgainAfterTheSceneIsCleared) {
    FallingBox("Carrier");
    ClearScene();
    UpdatePhysics(0.02f);
    EXPECT_EQ(Render3D(), 1);
    EXPECT_TRUE(CurrentScene().hasSceneNode("__OgreNewt__Debugger__"));
    DestroyNode("__OgreNewt__Debugger__");
    EXPECT_EQ(Render3D(), 1);
    EXPECT_TRUE(CurrentScene().hasSceneNode("__OgreNewt__Debugger__"));
}

TEST_F(Dependents, TheTransformProbeIsMadeAgainAfterTheSceneIsCleared) {
    EngineHandle node = CreateSceneNode("Turned");
    TFormNode(1, 0, 0, node);
    ClearScene();
    node = CreateSceneNode("Turned");
    PositionNode(node, 5, 0, 0);
    TFormNode(1, 0, 0, node);
    EXPECT_FLOAT_EQ(TFormX(), 6);
}

TEST_F(Dependents, GuiHandlesOfDestroyedWindowsAreRefused) {
    ASSERT_EQ(InitGui(camera_), 1);
    EngineHandle window = MakeWindow(0.1f, 0.1f, 0.5f, 0.5f, "Doomed", GuiRoot());
    EngineHandle button = CreateButton(0.1f, 0.1f, 0.3f, 0.2f, "Inside", window);
    ASSERT_NE(button, 0u);
    CEGUI::WindowManager::getSingleton().destroyWindow(&testing_support::GuiWindowNamed("Doomed"));
    EXPECT_EQ(ErrorOf([&] { MakeWindow(0, 0, 1, 1, "Orphan", window); }),
              "MakeWindow: handle " + Hex(window) + " is a destroyed GUI window");
    EXPECT_EQ(ErrorOf([&] { CreateButton(0, 0, 1, 1, "Orphan", button); }),
              "CreateButton: handle " + Hex(button) + " is a destroyed GUI button")
        << "children die with their window";
    EXPECT_EQ(Render3D(), 1);
}

}  // namespace
