// The thin wrappers: each host operation is one engine call with the arguments passed through.
#include <functional>

#include "host/scene/camera.h"
#include "host/scene/node.h"
#include "host/wrappers/body.h"
#include "host/wrappers/display.h"
#include "host/wrappers/input.h"
#include "host/wrappers/physics_world.h"
#include "tests/host/wrappers/wrapper_test_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// The operation text labels a failed comparison, and the call must make exactly the expected
// engine calls.
struct Mapping {
    const char* operation;
    std::function<void()> call;
    Strings expected;
};

TEST_F(WrapperTest, EachOperationMakesItsEngineCallsWithTheArgumentsInOrder) {
    // These answers give the camera, node, body and both materials the handles 12, 20, 30, 40 and
    // 41 that appear in the expected strings.
    engine_.Answer("InitCamera", {12});
    engine_.Answer("CreateSceneNode", {20});
    engine_.Answer("CreateBody", {30});
    engine_.Answer("CreateMaterial", {40, 41});
    engine_.Answer("InertiaCube", {4096});
    auto camera = host::Camera::Create();
    auto node = host::Node::Create();
    host::Body& body = host::Body::Create(host::CollisionShape::Cube(1, 2, 3));
    host::Material a = host::Material::Create();
    host::Material b = host::Material::Create();

    // Enable adds a trailing 1, and 0.016f is printed in float precision. The pair is made from
    // materials 40 and 41, and feedback is switched on through the pair handle 1000. SetMass
    // builds the inertia first, then passes the mass 5 and the inertia handle 4096.
    const Mapping mappings[] = {
        {"Display.Init", [] { host::Display::Init(); }, {"InitOgre()", "InitOgre2()"}},
        {"Display.SetShadowType", [] { host::Display::SetShadowType(2); }, {"SetShadowType(2)"}},
        {"Compositor.Apply", [] { host::Compositor::Apply("Bloom"); }, {"ApplyCompositor(\"Bloom\")"}},
        {"Compositor.Enable", [] { host::Compositor::Enable("Bloom"); }, {"EnableCompositor(\"Bloom\", 1)"}},
        {"PhysicsWorld.Init", [&] { host::PhysicsWorld::Init(*camera); }, {"InitPhysics(12)"}},
        {"PhysicsWorld.Update", [] { host::PhysicsWorld::Update(0.016f); }, {"UpdatePhysics(0.0160000008)"}},
        {"PhysicsWorld.WorldSize",
         [] { host::PhysicsWorld::WorldSize(-1, -2, -3, 4, 5, 6); },
         {"WorldSize(-1, -2, -3, 4, 5, 6)"}},
        {"CollisionShape.Cylinder", [] { host::CollisionShape::Cylinder(0.5f, 2); }, {"CollisionCylinder(0.5, 2)"}},
        {"CollisionShape.Hull", [&] { host::CollisionShape::Hull(*node); }, {"CollisionHull(20)"}},
        {"CollisionShape.Static", [&] { host::CollisionShape::Static(*node, 1); }, {"CollisionStatic(20, 1)"}},
        {"Inertia.Cylinder", [] { host::Inertia::Cylinder(3, 0.5f, 2); }, {"InertiaCylinder(3, 0.5, 2)"}},
        {"MaterialPair",
         [&] { host::MaterialPair::Create(a, b).EnableFeedback(); },
         {"CreateMaterialPair(40, 41)", "EnableMaterialPairFeedback(1000)"}},
        {"Body.UseGravity", [&] { body.UseGravity(); }, {"BodyGravity(30)"}},
        {"Body.UseForceQueue", [&] { body.UseForceQueue(); }, {"SetForceAndTorqueHook(30)"}},
        {"Body.SetMaterial", [&] { body.SetMaterial(b); }, {"BodyMaterial(30, 41)"}},
        {"Body.SetMass",
         [&] { body.SetMass(host::Inertia::Cube(5, 1, 2, 3)); },
         {"InertiaCube(5, 1, 2, 3)", "BodyMass(30, 5, 4096)"}},
        {"Body.MassCentre", [&] { body.MassCentre(0, 1, 0); }, {"MassCentre(30, 0, 1, 0)"}},
        {"Body.AddForce", [&] { body.AddForce(1, 2, 3); }, {"AddForce(30, 1, 2, 3)"}},
        {"Body.SetForce", [&] { body.SetForce(1, 2, 3); }, {"SetForce(30, 1, 2, 3)"}},
        {"Body.AddTorque", [&] { body.AddTorque(1, 2, 3); }, {"AddTorque(30, 1, 2, 3)"}},
        {"Body.SetTorque", [&] { body.SetTorque(1, 2, 3); }, {"SetTorque(30, 1, 2, 3)"}},
        {"Body.SetVelocity", [&] { body.SetVelocity(1, 2, 3); }, {"SetVelocity(30, 1, 2, 3)"}},
        {"Body.AddImpulse", [&] { body.AddImpulse(1, 2, 3, 4, 5, 6); }, {"AddImpulse(30, 1, 2, 3, 4, 5, 6)"}},
        {"Body.LinearDamp", [&] { body.LinearDamp(0.25f); }, {"LinearDamp(30, 0.25)"}},
        {"Body.AngularDamp", [&] { body.AngularDamp(1, 2, 3); }, {"AngularDamp(30, 1, 2, 3)"}},
        {"Input.KeyDown", [] { host::Input::KeyDown(57); }, {"KeyDown(57)"}},
        {"Input.MouseButton", [] { host::Input::MouseButton(1); }, {"MouseButton(1)"}},
    };
    // Before SetMaterial runs, the body reports no material.
    EXPECT_EQ(body.BodyMaterial(), std::nullopt);
    for (const Mapping& mapping : mappings) {
        // Each round clears the recorded calls and queues the pair and inertia answers again, so
        // each mapping sees only its own calls and gets 1000 and 4096 whenever it needs them.
        engine_.Forget();
        engine_.Answer("CreateMaterialPair", {1000});
        engine_.Answer("InertiaCube", {4096});
        mapping.call();
        EXPECT_EQ(engine_.Calls(), mapping.expected) << mapping.operation;
    }
    // The SetMaterial step in the table leaves the body holding material b, handle 41.
    ASSERT_TRUE(body.BodyMaterial().has_value());
    EXPECT_EQ(body.BodyMaterial()->Handle(), 41u);
}

// Each query returns the engine's answer unchanged, including negative mouse motion such as -14.
TEST_F(WrapperTest, QueriesHandTheEnginesAnswersBack) {
    engine_.Answer("CreateBody", {30});
    host::Body& body = host::Body::Create(host::CollisionShape::Cylinder(1, 1));
    engine_.Answer("GetLinearDamp", {0.5});
    engine_.Answer("GetAngularX", {0.25});
    engine_.Answer("GetAngularY", {1.5});
    engine_.Answer("GetAngularZ", {-2});
    engine_.Answer("KeyDown", {1});
    engine_.Answer("MouseRelX", {-14});
    engine_.Answer("MouseRelY", {9});
    EXPECT_FLOAT_EQ(body.GetLinearDamp(), 0.5f);
    EXPECT_FLOAT_EQ(body.GetAngularX(), 0.25f);
    EXPECT_FLOAT_EQ(body.GetAngularY(), 1.5f);
    EXPECT_FLOAT_EQ(body.GetAngularZ(), -2);
    EXPECT_EQ(host::Input::KeyDown(1), 1);
    EXPECT_EQ(host::Input::MouseRelX(), -14);
    EXPECT_EQ(host::Input::MouseRelY(), 9);
}

}  // namespace
