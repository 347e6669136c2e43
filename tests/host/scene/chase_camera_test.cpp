// The chase camera's set-up calls and its smoothing towards the offset point.
#include "host/scene/chase_camera.h"

#include "tests/host/scene/scene_test_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Node 20 is the target: its position 7, 8, 9 is read, it is moved to the origin while child 21 is
// placed at the offset and aimed at it, then it is put back.
TEST_F(SceneObjectTest, ChaseCameraSetsUpItsPivotWithTheTargetAtTheOrigin) {
    engine_.Answer("InitCamera", {12});
    engine_.Answer("CreateSceneNode", {20});
    auto camera = host::Camera::Create();
    auto target = host::Node::Create();
    engine_.Forget();  // and the answers given so far
    engine_.Answer("NodeAddChild", {21});
    engine_.Answer("NodeX", {7});
    engine_.Answer("NodeY", {8});
    engine_.Answer("NodeZ", {9});

    host::ChaseCamera::Create(camera, target, 0, 5, 10, 0.5f);

    Strings calls = engine_.Calls();
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ((Strings(calls.begin(), calls.begin() + 4)),
              (Strings{"NodeX(20)", "NodeY(20)", "NodeZ(20)", "PositionNode(20, 0, 0, 0)"}));
    // Only the call's start is fixed; its further arguments are left open.
    EXPECT_EQ(calls[4].rfind("NodeAddChild(20, ", 0), 0u);
    EXPECT_EQ((Strings(calls.begin() + 5, calls.end())),
              (Strings{"PositionNode(21, 0, 5, 10)", "NodeLookAtLocal(21, 0, 0, 0)",
                       "PositionNode(20, 7, 8, 9)"}));
}

// The target point is 8, 16, -32 and the camera starts at 0, so the updates give 4, 8, -16, then
// 6, 12, -24, then 7, 14, -28.
TEST_F(SceneObjectTest, ChaseCameraWithSmoothingOneHalfCoversHalfTheRemainingDistancePerUpdate) {
    engine_.Answer("InitCamera", {12});
    engine_.Answer("NodeQuatWorld", {4096});
    auto chase = host::ChaseCamera::Create(host::Camera::Create(), host::Node::Create(), 0, 5, 10, 0.5f);
    engine_.Forget();
    engine_.Answer("NodeQuatWorld", {4096});
    engine_.Answer("TFormX", {8});
    engine_.Answer("TFormY", {16});
    engine_.Answer("TFormZ", {-32});

    for (int frame = 0; frame < 3; ++frame) chase->Update();

    EXPECT_EQ(
        engine_.CallsTo("PositionCamera"),
        (Strings{"PositionCamera(12, 4, 8, -16)", "PositionCamera(12, 6, 12, -24)", "PositionCamera(12, 7, 14, -28)"}));
    // Each update copies the target's world rotation, answered as 4096, onto the camera.
    EXPECT_EQ(engine_.CallsTo("CameraSetQuat"), Strings(3, "CameraSetQuat(12, 4096)"));
    // The offset 0, 5, 10 is turned into a world point by TFormNode.
    EXPECT_EQ(engine_.CallsTo("TFormNode").front().rfind("TFormNode(0, 5, 10, ", 0), 0u);
}

}  // namespace
