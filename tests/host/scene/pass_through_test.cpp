// The thin scene operations: each is one engine call with the arguments passed through unchanged.
#include <functional>

#include "host/scene/camera.h"
#include "host/scene/geometry.h"
#include "host/scene/node.h"
#include "host/scene/particles.h"
#include "host/scene/scene.h"
#include "tests/host/scene/scene_test_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// One row: the operation's label for failure messages, the call to make, and the exact calls the
// engine must record.
struct Mapping {
    const char* operation;
    std::function<void()> call;
    Strings expected;
};

TEST_F(SceneObjectTest, EachOperationMakesItsEngineCallWithTheArgumentsUnchanged) {
    // These answers give the node handle 20, camera 12, geometry 50 and particle system 60 that
    // the expected calls name.
    engine_.Answer("CreateSceneNode", {20});
    engine_.Answer("InitCamera", {12});
    engine_.Answer("BuildGeo", {50});
    engine_.Answer("CreateParticleSystem", {60});
    auto node = host::Node::Create();
    auto camera = host::Camera::Create();
    host::Geometry geometry = node->BuildGeometry("ship.mesh");
    host::Particles particles = host::Particles::Create("Smoke");
    // The orientation record is only passed along, and it reaches the engine as its address, 4096.
    QuaternionRecord* orientation = reinterpret_cast<QuaternionRecord*>(std::uintptr_t{4096});

    // MoveRelative transforms 0, 0, -1 relative to node 20, reads the three TForm results and
    // places the node at them; with no TForm answers queued here they are 0. GetEmitter makes one
    // GetEmitter call and returns an emitter whose Disable sets state 0 on handle 1000.
    const Mapping mappings[] = {
        {"Scene.Clear", [] { host::Scene::Clear(); }, {"ClearScene()"}},
        {"Scene.Render", [] { host::Scene::Render(); }, {"Render3D()"}},
        {"Scene.SetFog", [] { host::Scene::SetFog(1, 2, 3, 4, 5, 6); }, {"SetFog(1, 2, 3, 4, 5, 6)"}},
        {"Node.Scale", [&] { node->Scale(1, 2, 0.5f); }, {"NodeScale(20, 1, 2, 0.5)"}},
        {"Node.Pitch", [&] { node->Pitch(15); }, {"NodePitch(20, 15)"}},
        {"Node.Yaw", [&] { node->Yaw(-15); }, {"NodeYaw(20, -15)"}},
        {"Node.Roll", [&] { node->Roll(90); }, {"NodeRoll(20, 90)"}},
        {"Node.SetQuat", [&] { node->SetQuat(orientation); }, {"NodeSetQuat(20, 4096)"}},
        {"Node.SetQuatDirect", [&] { node->SetQuatDirect(1, 0, 0.5f, 0); }, {"NodeQuatDirect(20, 1, 0, 0.5, 0)"}},
        {"Node.MoveRelative",
         [&] { node->MoveRelative(0, 0, -1); },
         {"TFormNode(0, 0, -1, 20)", "TFormX()", "TFormY()", "TFormZ()", "PositionNode(20, 0, 0, 0)"}},
        {"Camera.Position", [&] { camera->Position(1, 2, 3); }, {"PositionCamera(12, 1, 2, 3)"}},
        {"Camera.LookAt", [&] { camera->LookAt(1, 2, 3); }, {"CameraLookAt(12, 1, 2, 3)"}},
        {"Camera.Direction", [&] { camera->Direction(0, 0, -1); }, {"CameraDirection(12, 0, 0, -1)"}},
        {"Camera.Pitch", [&] { camera->Pitch(5); }, {"CameraPitch(12, 5)"}},
        {"Camera.Yaw", [&] { camera->Yaw(6); }, {"CameraYaw(12, 6)"}},
        {"Camera.Roll", [&] { camera->Roll(7); }, {"CameraRoll(12, 7)"}},
        {"Camera.SetQuat", [&] { camera->SetQuat(orientation); }, {"CameraSetQuat(12, 4096)"}},
        {"Camera.SetFov", [&] { camera->SetFov(60); }, {"SetCameraFov(12, 60)"}},
        {"Geometry.SelectVertex", [&] { geometry.SelectVertex(3); }, {"GeoVert(50, 3)"}},
        {"Geometry.SelectTriangleVertex", [&] { geometry.SelectTriangleVertex(4, 2); }, {"GeoTriVert(50, 4, 2)"}},
        {"Geometry.TriangleIndex", [&] { geometry.TriangleIndex(4, 2); }, {"GeoTriIndex(50, 4, 2)"}},
        {"Particles.AttachTo", [&] { particles.AttachTo(*node); }, {"AttachParticleSystem(20, 60)"}},
        {"Particles.EmitterCount", [&] { particles.EmitterCount(); }, {"CountEmitters(60)"}},
        {"Particles.GetEmitter",
         [&] { particles.GetEmitter(1).Disable(); },
         {"GetEmitter(60, 1)", "EmitterState(1000, 0)"}},
    };
    // BuildGeometry passes the mesh and node 20. This is checked before the loop's first Forget
    // clears the record.
    EXPECT_EQ(engine_.CallsTo("BuildGeo"), Strings{"BuildGeo(\"ship.mesh\", 20)"});
    for (const Mapping& mapping : mappings) {
        // Forgetting before each row leaves only that row's calls, and the GetEmitter answer is
        // queued again each time.
        engine_.Forget();
        engine_.Answer("GetEmitter", {1000});
        mapping.call();
        EXPECT_EQ(engine_.Calls(), mapping.expected) << mapping.operation;
    }
}

// Queries return the engine's answers as counts or floats: 45, 24, 12, -0.5 and 7.25.
TEST_F(SceneObjectTest, QueriesHandTheEnginesAnswersBack) {
    auto camera = host::Camera::Create();
    host::Geometry geometry = host::Node::Create()->BuildGeometry("ship.mesh");
    engine_.Answer("GetCameraFov", {45});
    engine_.Answer("GeoVerts", {24});
    engine_.Answer("GeoTris", {12});
    engine_.Answer("VertexY", {-0.5});
    engine_.Answer("PickedZ", {7.25});
    EXPECT_FLOAT_EQ(camera->GetFov(), 45);
    EXPECT_EQ(geometry.VertexCount(), 24);
    EXPECT_EQ(geometry.TriangleCount(), 12);
    EXPECT_FLOAT_EQ(geometry.VertexY(), -0.5f);
    EXPECT_FLOAT_EQ(camera->PickedZ(), 7.25f);
}

}  // namespace
