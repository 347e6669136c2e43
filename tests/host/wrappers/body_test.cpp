// Bodies and the body map, contacts and picks that name host bodies.
#include "host/wrappers/body.h"

#include "host/scene/camera.h"
#include "host/scene/node.h"
#include "host/wrappers/body_map.h"
#include "host/wrappers/contacts.h"
#include "host/wrappers/picker.h"
#include "tests/host/wrappers/wrapper_test_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Creation makes three calls in order: the shape answers 7, the body is built from that 7 and
// answers 3001, and gravity is then set on 3001. A tag of 42 is held as an int in std::any; with
// no tag given, the tag holds an empty std::string.
TEST_F(WrapperTest, ANewBodyFallsUnderGravityAndIsFoundByItsHandle) {
    engine_.Answer("CollisionCube", {7});
    engine_.Answer("CreateBody", {3001});

    host::Body& body = host::Body::Create(host::CollisionShape::Cube(1, 1, 1), 42);

    EXPECT_EQ(engine_.Calls(), (Strings{"CollisionCube(1, 1, 1)", "CreateBody(7)", "BodyGravity(3001)"}));
    EXPECT_EQ(host::FindBody(3001), &body);
    EXPECT_EQ(std::any_cast<int>(body.Tag()), 42);
    EXPECT_EQ(host::FindBody(3002), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(host::Body::Create(host::CollisionShape::Cube(1, 1, 1)).Tag()), "");
}

// Both bodies get the handle 3100 here; the map keeps the first body, so the later one is not
// found through that handle.
TEST_F(WrapperTest, ASecondBodyUnderTheSameHandleLeavesTheFirstInTheMap) {
    engine_.Answer("CreateBody", {3100});
    host::Body& first = host::Body::Create(host::CollisionShape::Cube(1, 1, 1), std::string("first"));
    host::Body& second = host::Body::Create(host::CollisionShape::Cube(1, 1, 1), std::string("second"));
    EXPECT_NE(&first, &second);
    EXPECT_EQ(host::FindBody(3100), &first);
}

// Place reads the world rotation of node 20 and passes its handle 8192 together with the given
// position. RotateAndPlace first turns the node locally, with the angles sent in the order 20, 10,
// 30 for the arguments 10, 20, 30, and then places the body. RotateInPlace turns the node the same
// way, then places the body at the node's own position, read as 1, 2, 3.
TEST_F(WrapperTest, PlacingUsesTheAttachedNodesWorldOrientation) {
    engine_.Answer("CreateSceneNode", {20});
    engine_.Answer("CreateBody", {3200});
    auto node = host::Node::Create();
    host::Body& body = host::Body::Create(host::CollisionShape::Cube(1, 1, 1));
    body.AttachTo(node);
    // Forget drops the calls recorded so far, so only the calls made by the placing steps are
    // compared.
    engine_.Forget();
    engine_.Answer("NodeQuatWorld", {8192});
    engine_.Answer("NodeX", {1});
    engine_.Answer("NodeY", {2});
    engine_.Answer("NodeZ", {3});

    body.Place(4, 5, 6);
    body.RotateAndPlace(10, 20, 30, 7, 8, 9);
    body.RotateInPlace(10, 20, 30);

    EXPECT_EQ(engine_.Calls(), (Strings{"NodeQuatWorld(20)", "PositionRotateBody(3200, 8192, 4, 5, 6)",
                                        "NodeRotateLocal(20, 20, 10, 30)", "NodeQuatWorld(20)",
                                        "PositionRotateBody(3200, 8192, 7, 8, 9)", "NodeRotateLocal(20, 20, 10, 30)",
                                        "NodeQuatWorld(20)", "NodeX(20)", "NodeY(20)", "NodeZ(20)",
                                        "PositionRotateBody(3200, 8192, 1, 2, 3)"}));
    EXPECT_EQ(body.AttachedNode(), node);
    EXPECT_EQ(body.NodeHandle(), 20u);
    EXPECT_FLOAT_EQ(body.Y(), 2);

    // Once the node is freed, all three placing calls make no engine call, and Y reads 0.
    node->Free();
    engine_.Forget();
    body.Place(4, 5, 6);
    body.RotateAndPlace(10, 20, 30, 7, 8, 9);
    body.RotateInPlace(10, 20, 30);
    EXPECT_FLOAT_EQ(body.Y(), 0);
    EXPECT_TRUE(engine_.Calls().empty()) << "a freed node's handle must not reach the engine";
}

TEST_F(WrapperTest, PlacingABodyWithoutANodeEndsTheProgramSayingWhy) {
    host::Body& body = host::Body::Create(host::CollisionShape::Cube(1, 1, 1));
    // EXPECT_EXIT runs the call in a child process, which must exit with code 0 and print the
    // message.
    EXPECT_EXIT(body.Place(0, 0, 0), testing::ExitedWithCode(0), "Body.Place: the body has no attached node");
}

TEST_F(WrapperTest, CollectWithNoContactsAnswersNoneRatherThanAnEmptyList) {
    engine_.Answer("CollisionsCount", {0});
    // A count of 0 gives std::nullopt, and only the count is asked for.
    EXPECT_EQ(host::Contacts::Collect(), std::nullopt);
    EXPECT_EQ(engine_.Calls(), Strings{"CollisionsCount()"});
}

// Contacts are fetched with 1-based indices 1 and 2, and each contact's two bodies are read as
// slots 0 and 1. The handle 9999 belongs to no host body, so the second contact's BodyB is
// nullptr.
TEST_F(WrapperTest, CollectReadsEveryContactByPositionAndNamesTheHostBodies) {
    engine_.Answer("CreateBody", {3300, 3301});
    host::Body& ball = host::Body::Create(host::CollisionShape::Cube(1, 1, 1));
    host::Body& floor = host::Body::Create(host::CollisionShape::Cube(1, 1, 1));
    engine_.Forget();
    engine_.Answer("CollisionsCount", {2});
    engine_.Answer("CollisionGet", {70, 71});
    engine_.Answer("CollisionBody", {3300, 3301, 3301, 9999});  // the last body is not the host's
    engine_.Answer("CollisionY", {1.5, -2});
    engine_.Answer("CollisionNy", {1});
    engine_.Answer("CollisionSpeed", {3.25, 0});

    auto contacts = host::Contacts::Collect();

    ASSERT_TRUE(contacts.has_value());
    ASSERT_EQ(contacts->size(), 2u);
    EXPECT_EQ(engine_.CallsTo("CollisionGet"), (Strings{"CollisionGet(1)", "CollisionGet(2)"}));
    EXPECT_EQ(engine_.CallsTo("CollisionBody"), (Strings{"CollisionBody(70, 0)", "CollisionBody(70, 1)",
                                                         "CollisionBody(71, 0)", "CollisionBody(71, 1)"}));
    const host::Contact& first = (*contacts)[0];
    EXPECT_FLOAT_EQ(first.Y(), 1.5f);
    EXPECT_FLOAT_EQ(first.Ny(), 1);
    EXPECT_FLOAT_EQ(first.Speed(), 3.25f);
    EXPECT_EQ(first.BodyA(), &ball);
    EXPECT_EQ(first.BodyB(), &floor);
    const host::Contact& second = (*contacts)[1];
    EXPECT_FLOAT_EQ(second.Y(), -2);
    EXPECT_EQ(second.BodyA(), &floor);
    EXPECT_EQ(second.BodyB(), nullptr);

    host::Contacts::Reset();
    EXPECT_EQ(engine_.CallsTo("CollisionReset").size(), 1u);
}

// The last argument is the length of the direction vector: (3, 4, 0) gives 5. For (0, -0.1f, 0) it
// gives the positive 0.1, printed in float precision.
TEST_F(WrapperTest, LinePickReachesExactlyToTheEndOfTheVector) {
    engine_.Answer("LinePick", {1});
    EXPECT_EQ(host::Picker::LinePick(0, 0, 0, 3, 4, 0), 1);
    host::Picker::LinePick(1, 2, 3, 0, -0.1f, 0);
    EXPECT_EQ(engine_.CallsTo("LinePick"),
              (Strings{"LinePick(0, 0, 0, 3, 4, 0, 5)", "LinePick(1, 2, 3, 0, -0.100000001, 0, 0.100000001)"}));
}

// The three answers are used in order: 3400 finds the host body, 0 gives none, and the unknown
// 12345 also gives none. The camera's PickedBody uses the second answer.
TEST_F(WrapperTest, PickedBodyIsTheHostBodyOrNone) {
    engine_.Answer("CreateBody", {3400});
    host::Body& body = host::Body::Create(host::CollisionShape::Cube(1, 1, 1));
    auto camera = host::Camera::Create();
    engine_.Answer("PickedBody", {3400, 0, 12345});
    EXPECT_EQ(host::Picker::PickedBody(), &body);
    EXPECT_EQ(camera->PickedBody(), nullptr);
    EXPECT_EQ(host::Picker::PickedBody(), nullptr);
}

}  // namespace
