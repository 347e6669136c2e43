// Nodes, entities, lights and cameras: the calls they make and the values they hand back.
#include "host/scene/node.h"

#include <regex>

#include "host/scene/camera.h"
#include "host/scene/entity.h"
#include "host/scene/geometry.h"
#include "host/scene/light.h"
#include "host/scene/plane_prefab.h"
#include "tests/host/scene/scene_test_fixture.h"

namespace {

using testing_support::ArgumentsOf;
using Strings = std::vector<std::string>;

// Two entities made from one mesh must get different generated entity names and different node
// names. The node's name is the one passed to CreateSceneNode. Both names are a prefix followed by
// a number with no leading zero.
TEST_F(SceneObjectTest, TwoEntitiesOfOneMeshGetDifferentEntityAndNodeNames) {
    auto first = host::Entity::Create("ship.mesh");
    auto second = host::Entity::Create("ship.mesh");

    Strings entities = engine_.CallsTo("CreateEntity");
    Strings nodes = engine_.CallsTo("CreateSceneNode");
    ASSERT_EQ(entities.size(), 2u);
    ASSERT_EQ(nodes.size(), 2u);
    // ArgumentsOf splits a recorded call into its arguments: for CreateEntity, index 0 is the
    // generated entity name and index 1 the mesh.
    EXPECT_NE(ArgumentsOf(entities[0])[0], ArgumentsOf(entities[1])[0]);
    EXPECT_EQ(ArgumentsOf(entities[0])[1], "ship.mesh");
    EXPECT_NE(first->Name(), second->Name());
    EXPECT_EQ(ArgumentsOf(nodes[0])[0], first->Name());
    EXPECT_TRUE(std::regex_match(ArgumentsOf(entities[0])[0], std::regex("Entity[1-9][0-9]*")));
    EXPECT_TRUE(std::regex_match(first->Name(), std::regex("Node[1-9][0-9]*")));
}

// The parent's creation calls are forgotten, so the four calls counted belong to the entity alone.
// The answers make 501 the entity handle and 502 the node handle that NodeAddChild returns.
TEST_F(SceneObjectTest, AnEntityIsMadeBeforeItsNodeThenFixedAndAttached) {
    auto parent = host::Node::Create();
    engine_.Forget();
    engine_.Answer("CreateEntity", {501});
    engine_.Answer("NodeAddChild", {502});

    auto entity = host::Entity::Create("crate.mesh", parent);

    Strings calls = engine_.Calls();
    ASSERT_EQ(calls.size(), 4u);
    // The entity exists before its node: CreateEntity comes first, then the child node is added to
    // the parent under the entity's own Name, its axis is fixed with 1, and entity 501 is attached
    // to node 502.
    EXPECT_EQ(calls[0].rfind("CreateEntity(", 0), 0u);
    EXPECT_EQ(calls[1], "NodeAddChild(" + std::to_string(parent->Handle()) + ", \"" + entity->Name() + "\")");
    EXPECT_EQ(calls[2], "NodeFixedAxis(502, 1)");
    EXPECT_EQ(calls[3], "AttachObject(502, 501)");
    // Unlike CreateChild in the next test, creating an entity with a parent records the link on
    // both sides.
    EXPECT_EQ(entity->Parent(), parent);
    ASSERT_EQ(parent->Children().size(), 1u);
    EXPECT_EQ(parent->Children()[0], entity);
    EXPECT_EQ(entity->Mesh(), "crate.mesh");
}

// CreateChild only asks the engine for a child node; the host objects keep no link, so the
// parent's Children stays empty and the child has no Parent.
TEST_F(SceneObjectTest, CreateChildLeavesTheParentAndChildrenListsAlone) {
    auto node = host::Node::Create();
    auto child = node->CreateChild();
    EXPECT_EQ(engine_.CallsTo("NodeAddChild").back(),
              "NodeAddChild(" + std::to_string(node->Handle()) + ", \"" + child->Name() + "\")");
    EXPECT_TRUE(node->Children().empty());
    EXPECT_EQ(child->Parent(), nullptr);
}

// Colour components arrive as 0 to 255 and are divided by 255 before the call: 128 gives
// 0.501960814, and 51 gives 0.2, printed as 0.200000003 because it is a float. Ambient is static
// and takes no light handle.
TEST_F(SceneObjectTest, LightColoursFrom0To255ReachTheEngineFrom0To1) {
    engine_.Answer("CreateOmniLight", {77});
    auto light = host::Light::Create();
    light->Diffuse(255, 128, 0);
    light->Specular(51, 0, 255);
    host::Light::Ambient(255, 255, 255);
    EXPECT_EQ(engine_.CallsTo("LightDiffuse"), Strings{"LightDiffuse(77, 1, 0.501960814, 0)"});
    EXPECT_EQ(engine_.CallsTo("LightSpecular"), Strings{"LightSpecular(77, 0.200000003, 0, 1)"});
    EXPECT_EQ(engine_.CallsTo("AmbientLight"), Strings{"AmbientLight(1, 1, 1)"});
}

// Camera getters return whole degrees, so 10.7 gives 10, -10.7 gives -10 and 179.99 gives 179;
// node getters return the float unchanged.
TEST_F(SceneObjectTest, CameraAnglesAreWholeDegreesWhileNodeAnglesAreNot) {
    auto camera = host::Camera::Create();
    auto node = host::Node::Create();
    engine_.Answer("RotationPitch", {10.7});
    engine_.Answer("RotationYaw", {-10.7});
    engine_.Answer("RotationRoll", {179.99});

    EXPECT_EQ(camera->GetPitch(), 10);
    EXPECT_EQ(camera->GetYaw(), -10);  // toward zero, not down
    EXPECT_EQ(camera->GetRoll(), 179);
    EXPECT_FLOAT_EQ(node->GetPitch(), 10.7f);
    EXPECT_FLOAT_EQ(node->GetYaw(), -10.7f);
    // Each getter is its own engine query: three camera reads make three CameraRotation calls and
    // two node reads make two NodeRotation calls.
    EXPECT_EQ(engine_.CallsTo("CameraRotation").size(), 3u);
    EXPECT_EQ(engine_.CallsTo("NodeRotation").size(), 2u);
}

// RotateLocal(10, 20, 30) and Rotate(10, 20, 30) both reach the engine as 20, 10, 30. Creating a
// camera also fixes its axis with 1.
TEST_F(SceneObjectTest, RotateLocalAndCameraRotatePassTheFirstTwoAnglesSwapped) {
    engine_.Answer("CreateSceneNode", {11});
    engine_.Answer("InitCamera", {12});
    host::Node::Create()->RotateLocal(10, 20, 30);
    host::Camera::Create()->Rotate(10, 20, 30);
    EXPECT_EQ(engine_.CallsTo("NodeRotateLocal"), Strings{"NodeRotateLocal(11, 20, 10, 30)"});
    EXPECT_EQ(engine_.CallsTo("CameraRotate"), Strings{"CameraRotate(12, 20, 10, 30)"});
    EXPECT_EQ(engine_.CallsTo("CameraFixedAxis"), Strings{"CameraFixedAxis(12, 1)"});
}

TEST_F(SceneObjectTest, TFormDirectionLeavesTheNodeWhereItWas) {
    engine_.Answer("CreateSceneNode", {11});
    auto node = host::Node::Create();
    engine_.Forget();
    engine_.Answer("NodeX", {4});
    engine_.Answer("NodeY", {5});
    engine_.Answer("NodeZ", {6});
    engine_.Answer("TFormX", {0.5});
    engine_.Answer("TFormY", {-1});
    engine_.Answer("TFormZ", {2});

    // The position 4, 5, 6 is read first. The node is moved to the origin for the transform of 1,
    // 0, 0 and put back at 4, 5, 6 before the TForm results are read, so TX, TY and TZ hold 0.5,
    // -1 and 2.
    node->TFormDirection(1, 0, 0);

    EXPECT_EQ(engine_.Calls(),
              (Strings{"NodeX(11)", "NodeY(11)", "NodeZ(11)", "PositionNode(11, 0, 0, 0)", "TFormNode(1, 0, 0, 11)",
                       "PositionNode(11, 4, 5, 6)", "TFormX()", "TFormY()", "TFormZ()"}));
    EXPECT_FLOAT_EQ(node->TX(), 0.5f);
    EXPECT_FLOAT_EQ(node->TY(), -1.0f);
    EXPECT_FLOAT_EQ(node->TZ(), 2.0f);
}

// The first probe reads 1, 2, 3 before the move and 4, 2, -7 after it, so the deltas are 3, 0 and
// -10, and the camera is put back at 1, 2, 3. ProbeMoveTarget reports the position reached
// instead, a Z of -7, and its put-back call is at 4, 2, -7.
TEST_F(SceneObjectTest, CameraProbesMeasureAMoveAndPutTheCameraBack) {
    engine_.Answer("InitCamera", {12});
    auto camera = host::Camera::Create();
    engine_.Answer("CameraX", {1, 4});
    engine_.Answer("CameraY", {2, 2});
    engine_.Answer("CameraZ", {3, -7});

    camera->ProbeMoveDelta(0, 0, -10);

    EXPECT_FLOAT_EQ(camera->ProbeX(), 3);
    EXPECT_FLOAT_EQ(camera->ProbeY(), 0);
    EXPECT_FLOAT_EQ(camera->ProbeZ(), -10);
    camera->ProbeMoveTarget(0, 0, -10);
    EXPECT_FLOAT_EQ(camera->ProbeZ(), -7);
    EXPECT_EQ(engine_.CallsTo("PositionCamera"),
              (Strings{"PositionCamera(12, 1, 2, 3)", "PositionCamera(12, 4, 2, -7)"}));
}

// The answers 1, 2 and 0 give true, false and false, so a non-zero answer other than 1 still means
// no pick. A picked body of 0 comes back as nullptr.
TEST_F(SceneObjectTest, CameraPickCountsOnlyAnAnswerOfExactlyOne) {
    auto camera = host::Camera::Create();
    engine_.Answer("CameraPick", {1, 2, 0});
    EXPECT_TRUE(camera->Pick(10, 20));
    EXPECT_FALSE(camera->Pick(10, 20));
    EXPECT_FALSE(camera->Pick(10, 20));
    engine_.Answer("PickedBody", {0});
    EXPECT_EQ(camera->PickedBody(), nullptr);
}

TEST_F(SceneObjectTest, FreeRunsOnceAndFreedObjectsCallTheEngineNoMore) {
    engine_.Answer("CreateEntity", {501});
    auto entity = host::Entity::Create("ship.mesh");
    std::string nodeName = entity->Name();
    auto light = host::Light::Create();
    auto camera = host::Camera::Create();
    engine_.Forget();

    // Freeing twice shows that the second Free is a no-op: each object is destroyed once.
    for (int twice = 0; twice < 2; ++twice) {
        entity->Free();
        light->Free();
        camera->Free();
    }
    // An entity frees its node by name before its entity handle. Handle still returns the old
    // value after Free, while the entity's Name is emptied.
    EXPECT_EQ(engine_.Calls(), (Strings{"DestroyNode(\"" + nodeName + "\")", "DestroyEntity(501)",
                                        "DestroyLight(" + std::to_string(light->Handle()) + ")",
                                        "DestroyCamera(" + std::to_string(camera->Handle()) + ")"}));
    EXPECT_TRUE(entity->Freed());
    EXPECT_EQ(entity->Name(), "");

    // After Free, these setters make no engine call and the getters return 0.
    engine_.Forget();
    entity->Position(1, 2, 3);
    entity->SetVisible(0);
    entity->Animate("Walk", 1, 1);
    entity->UpdateAnimation();
    light->Diffuse(1, 2, 3);
    camera->Move(1, 2, 3);
    EXPECT_FLOAT_EQ(entity->X(), 0);
    EXPECT_EQ(camera->GetPitch(), 0);
    EXPECT_TRUE(engine_.Calls().empty());

    // Passed as an argument, a freed node is 0, which the engine refuses with a logged error.
    entity->BuildGeometry("ship.mesh");
    entity->CreateChild();
    EXPECT_EQ(engine_.CallsTo("BuildGeo"), Strings{"BuildGeo(\"ship.mesh\", 0)"});
    EXPECT_EQ(ArgumentsOf(engine_.CallsTo("NodeAddChild").at(0))[0], "0");
}

TEST_F(SceneObjectTest, AnimateSwitchesFromThePreviousAnimationAndUpdateAdvancesByTheSpeed) {
    auto entity = host::Entity::Create("robot.mesh");
    entity->UpdateAnimation();  // nothing to advance yet
    engine_.Forget();
    // GetAnimationState answers 900 for Walk and 901 for Idle.
    engine_.Answer("GetAnimationState", {900, 901});

    entity->Animate("Walk", 0.5f, 1);
    // Switching to Idle first sets the loop flag again and disables Walk's state 900, then
    // fetches, loops and enables 901. Walk's speed 0.5 never reaches the engine.
    entity->Animate("Idle", 2, 0);
    // UpdateAnimation sets the current state's loop flag once more and advances it by its speed,
    // giving AnimationTime(901, 2).
    entity->UpdateAnimation();

    std::string e = std::to_string(entity->EntityHandle());
    EXPECT_EQ(engine_.Calls(), (Strings{"GetAnimationState(" + e + ", \"Walk\")", "AnimationLoop(900, 1)",
                                        "AnimationEnable(900, 1)", "AnimationLoop(900, 1)", "AnimationEnable(900, 0)",
                                        "GetAnimationState(" + e + ", \"Idle\")", "AnimationLoop(901, 0)",
                                        "AnimationEnable(901, 1)", "AnimationLoop(901, 0)", "AnimationTime(901, 2)"}));
}

// Only a flag of 0 turns into a NodeLookAtLocal call; the call with flag 1 records nothing.
TEST_F(SceneObjectTest, LookAtWithANonZeroFlagMakesNoCall) {
    engine_.Answer("CreateSceneNode", {11});
    auto node = host::Node::Create();
    node->LookAt(1, 2, 3, 0);
    node->LookAt(1, 2, 3, 1);
    EXPECT_EQ(engine_.CallsTo("NodeLookAtLocal"), Strings{"NodeLookAtLocal(11, 1, 2, 3)"});
}

// Each prefab prints an announcement ending in CR LF, then creates a plane of the given width and
// height named PlanePrefab plus a count starting at 1, and then an entity whose mesh is that name.
TEST_F(SceneObjectTest, PlanePrefabsAreNumberedFromOneAndAnnounced) {
    testing::internal::CaptureStdout();
    auto first = host::PlanePrefab::Create(100, 50);
    auto second = host::PlanePrefab::Create(10, 10);
    std::string printed = testing::internal::GetCapturedStdout();

    EXPECT_EQ(printed, "Creating Mesh:PlanePrefab1\r\nCreating Mesh:PlanePrefab2\r\n");
    EXPECT_EQ(engine_.CallsTo("CreatePlane"),
              (Strings{"CreatePlane(100, 50, \"PlanePrefab1\")", "CreatePlane(10, 10, \"PlanePrefab2\")"}));
    EXPECT_EQ(first->Mesh(), "PlanePrefab1");
    // The second CreateEntity call belongs to the second prefab and names its mesh PlanePrefab2.
    EXPECT_EQ(ArgumentsOf(engine_.CallsTo("CreateEntity")[1])[1], "PlanePrefab2");
}

}  // namespace
