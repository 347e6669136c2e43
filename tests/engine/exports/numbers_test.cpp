// Numbers a host may pass by mistake: NaN and infinities are refused before they reach the engine or
// the physics, and huge finite ones never end the process through an engine assertion.
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/engine/exports/door_fixture.h"
#include "tests/engine/engine_objects.h"

namespace {

struct FloatUse {
    const char* exportName;
    std::function<void(float)> call;  // the value in every float argument
};

class Numbers : public DoorTest {
protected:
    void SetUp() override {
        DoorTest::SetUp();
        ASSERT_EQ(InitPhysics(camera_), 1);
        node_ = CreateSceneNode("Node");
        AttachObject(node_, CreateEntity("Box", "box.mesh"));
        child_ = NodeAddChild(node_, "Child");
        AttachObject(child_, CreateEntity("Inner", "box.mesh"));
        light_ = CreateOmniLight("Light");
        AttachObject(node_, light_);
        body_ = CreateBody(CollisionCube(1, 1, 1));
        AttachToNode(body_, CreateSceneNode("Carrier"));
        BodyMass(body_, 1, InertiaCube(1, 1, 1, 1));
        SetForceAndTorqueHook(body_);
        ASSERT_EQ(InitGui(camera_), 1);
    }

    std::vector<FloatUse> Uses() {
        const EngineHandle node = node_, camera = camera_, light = light_, body = body_;
        return {
            {"PositionNode", [=](float v) { PositionNode(node, v, v, v); }},
            {"NodeScale", [=](float v) { NodeScale(node, v, v, v); }},
            {"NodeQuatDirect", [=](float v) { NodeQuatDirect(node, v, v, v, v); }},
            {"NodePitch", [=](float v) { NodePitch(node, v); }},
            {"NodeYaw", [=](float v) { NodeYaw(node, v); }},
            {"NodeRoll", [=](float v) { NodeRoll(node, v); }},
            {"NodeRotateLocal", [=](float v) { NodeRotateLocal(node, v, v, v); }},
            {"NodeRotateWorld", [=](float v) { NodeRotateWorld(node, v, v, v); }},
            {"NodeLookAtLocal", [=](float v) { NodeLookAtLocal(node, v, v, v); }},
            {"NodeSetQuat", [=](float v) { QuaternionRecord q{v, v, v, v}; NodeSetQuat(node, &q); }},
            {"TFormNode", [=](float v) { TFormNode(v, v, v, node); }},
            {"PositionCamera", [=](float v) { PositionCamera(camera, v, v, v); }},
            {"CameraLookAt", [=](float v) { CameraLookAt(camera, v, v, v); }},
            {"CameraDirection", [=](float v) { CameraDirection(camera, v, v, v); }},
            {"CameraMoveRelative", [=](float v) { CameraMoveRelative(camera, v, v, v); }},
            {"CameraPitch", [=](float v) { CameraPitch(camera, v); }},
            {"CameraYaw", [=](float v) { CameraYaw(camera, v); }},
            {"CameraRoll", [=](float v) { CameraRoll(camera, v); }},
            {"CameraRotate", [=](float v) { CameraRotate(camera, v, v, v); }},
            {"CameraSetQuat", [=](float v) { QuaternionRecord q{v, v, v, v}; CameraSetQuat(camera, &q); }},
            {"SetCameraFov", [=](float v) { SetCameraFov(camera, v); }},
            {"PositionLight", [=](float v) { PositionLight(light, v, v, v); }},
            {"LightDiffuse", [=](float v) { LightDiffuse(light, v, v, v); }},
            {"LightSpecular", [=](float v) { LightSpecular(light, v, v, v); }},
            {"AmbientLight", [=](float v) { AmbientLight(v, v, v); }},
            {"SetFog", [=](float v) { SetFog(v, v, v, v, v, v); }},
            {"CreatePlane", [=, this](float v) { CreatePlane(v, v, ("Plane" + std::to_string(++planes_)).c_str()); }},
            {"UpdatePhysics", [=](float v) { UpdatePhysics(v); }},
            {"WorldSize", [=](float v) { WorldSize(-v, -v, -v, v, v, v); }},
            {"PositionRotateBody", [=](float v) { QuaternionRecord q{1, 0, 0, 0}; PositionRotateBody(body, &q, v, v, v); }},
            {"BodyMass", [=](float v) { const float inertia[3] = {v, v, v}; BodyMass(body, v, inertia); }},
            {"InertiaCube", [=](float v) { InertiaCube(v, v, v, v); }},
            {"InertiaCylinder", [=](float v) { InertiaCylinder(v, v, v); }},
            {"MassCentre", [=](float v) { MassCentre(body, v, v, v); }},
            {"AddForce", [=](float v) { AddForce(body, v, v, v); }},
            {"SetForce", [=](float v) { SetForce(body, v, v, v); }},
            {"AddTorque", [=](float v) { AddTorque(body, v, v, v); }},
            {"SetTorque", [=](float v) { SetTorque(body, v, v, v); }},
            {"AddImpulse", [=](float v) { AddImpulse(body, v, v, v, v, v, v); }},
            {"SetVelocity", [=](float v) { SetVelocity(body, v, v, v); }},
            {"LinearDamp", [=](float v) { LinearDamp(body, v); }},
            {"AngularDamp", [=](float v) { AngularDamp(body, v, v, v); }},
            {"CollisionCube", [=](float v) { CollisionCube(v, v, v); }},
            {"CollisionCylinder", [=](float v) { CollisionCylinder(v, v); }},
            {"LinePick", [=](float v) { LinePick(v, v, v, v, v, v, v); }},
            {"CameraPick", [=](float v) { CameraPick(camera, v, v); }},
            {"UpdateAnims", [=](float v) { UpdateAnims(v); }},
            {"MakeWindow", [=, this](float v) { MakeWindow(v, v, v, v, ("W" + std::to_string(++windows_)).c_str(), GuiRoot()); }},
            {"CreateButton", [=, this](float v) { CreateButton(v, v, v, v, ("B" + std::to_string(++windows_)).c_str(), GuiRoot()); }},
        };
    }

    // The frame and the physics step after the calls: where a bad number would assert or spread.
    void StepAndRender() {
        UpdatePhysics(0.02f);
        EXPECT_EQ(Render3D(), 1);
    }

    // As above, but a node the call put out of the engine's reach may stop the frame, with the reason.
    void StepAndRenderOrRefuse() {
        UpdatePhysics(0.02f);
        const std::string error = ErrorOf([] { Render3D(); });
        if (!error.empty()) {
            EXPECT_NE(error.find("is out of the engine's reach"), std::string::npos) << error;
        }
    }

    EngineHandle node_ = 0, child_ = 0, light_ = 0, body_ = 0;
    int planes_ = 0, windows_ = 0;
};

TEST_F(Numbers, NanAndInfinitiesAreRefusedWithTheArgumentNamed) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Ogre::Vector3 before = testing_support::NodeNamed("Node").getPosition();
    for (const FloatUse& use : Uses()) {
        for (float bad : {nan, inf, -inf}) {
            SCOPED_TRACE(std::string(use.exportName) + " with " + std::to_string(bad));
            std::string error = ErrorOf([&] { use.call(bad); });
            EXPECT_EQ(error.rfind(std::string(use.exportName) + ": the ", 0), 0u) << error;
            EXPECT_NE(error.find("is not a finite number; the call changes nothing"), std::string::npos) << error;
        }
    }
    EXPECT_EQ(testing_support::NodeNamed("Node").getPosition(), before);
    StepAndRender();
}

TEST_F(Numbers, AnOrientationOfLengthZeroIsNoRotation) {
    EXPECT_EQ(ErrorOf([&] { NodeQuatDirect(node_, 0, 0, 0, 0); }),
              "NodeQuatDirect: the orientation (0, 0, 0, 0) is no rotation: its length is 0 or too large; the call "
              "changes nothing");
    QuaternionRecord zero{0, 0, 0, 0};
    EXPECT_NE(ErrorOf([&] { CameraSetQuat(camera_, &zero); }), "");
    StepAndRender();
}

// Found by the hostile host: a window a million parents tall ended the process inside the GUI.
TEST_F(Numbers, GuiPlacementsBeyondAThousandParentsAreRefused) {
    const std::string error = ErrorOf([&] { MakeWindow(1.34f, 7.3f, -4.35f, 1e6f, "Tall", GuiRoot()); });
    EXPECT_NE(error.find("MakeWindow: the placement"), std::string::npos) << error;
    EXPECT_NE(error.find("reaches beyond 1000 times the parent's size"), std::string::npos) << error;
    EXPECT_NE(ErrorOf([&] { CreateButton(0.1f, 0.1f, 1e5f, 0.5f, "Wide", GuiRoot()); }), "");
    EXPECT_NE(MakeWindow(0.1f, 0.1f, 0.5f, 0.5f, "Ordinary", GuiRoot()), 0u);
    StepAndRender();
}

// Each value alone in every export, then a frame and a step: none may end the process.
TEST_F(Numbers, HugeZeroAndNegativeValuesNeverEndTheProcess) {
    for (float value : {1e38f, -1e38f, 3e38f, 1e20f, 0.0f, -1.0f, 1e-38f}) {
        for (const FloatUse& use : Uses()) {
            SCOPED_TRACE(std::string(use.exportName) + " with " + std::to_string(value));
            use.call(value);
            StepAndRenderOrRefuse();
        }
    }
}

// Found by the hostile host: scales that are finite one by one multiply down a branch until a box
// overflows to NaN, and the engine asserted on that box in the middle of the frame.
TEST_F(Numbers, FramesAreRefusedWhileANodeIsOutOfReach) {
    struct Case {
        const char* branchName;
        float scale;  // of each of four nested nodes
        const char* firstOutOfReach;
        const char* shownNumber;
    };
    for (const Case& c : {Case{"Deep", 3.3e9f, "Deep3", "1.18592e+38"}, Case{"Far", 1e20f, "Far1", "inf"}}) {
        SCOPED_TRACE(c.scale);
        std::vector<EngineHandle> branch;
        EngineHandle parent = node_;
        for (int depth = 0; depth < 4; ++depth) {
            parent = NodeAddChild(parent, (c.branchName + std::to_string(depth)).c_str());
            NodeScale(parent, c.scale, c.scale, c.scale);
            branch.push_back(parent);
        }
        AttachObject(branch.back(), CreateEntity(c.branchName, "box.mesh"));

        const std::string error = ErrorOf([] { EXPECT_EQ(Render3D(), 0); });
        EXPECT_EQ(error.rfind("Render3D: the node \"" + std::string(c.firstOutOfReach) +
                                  "\" is out of the engine's reach: its place (0, 0, 0) and size (",
                              0),
                  0u)
            << error;
        EXPECT_NE(error.find(c.shownNumber), std::string::npos) << error;

        // Scaled back, the branch is drawn again and the frame listeners go on as before.
        for (EngineHandle node : branch) NodeScale(node, 1, 1, 1);
        StepAndRender();
    }
}

// Found by the hostile host: a plane of negative size had a box turned inside out, and the engine
// asserted on it once the plane was drawn. A mesh file can say the same of its box.
TEST_F(Numbers, BoxesTurnedInsideOutNeverReachTheEngine) {
    CreatePlane(-6.95f, -3.83f, "Backwards");
    const EngineHandle plane = CreateEntity("Floor", "Backwards");
    AttachObject(CreateSceneNode("Floor"), plane);
    const Ogre::AxisAlignedBox& box = testing_support::EntityNamed("Floor").getBoundingBox();
    EXPECT_EQ(box.getMinimum(), Ogre::Vector3(-3.475f, 0, -1.915f));
    EXPECT_EQ(box.getMaximum(), Ogre::Vector3(3.475f, 0, 1.915f));
    StepAndRender();

    Ogre::MeshPtr insideOut = Ogre::MeshManager::getSingleton().load("box.mesh", "General")->clone("InsideOut");
    insideOut->_setBounds(Ogre::AxisAlignedBox(Ogre::Vector3(1, 1, 1), Ogre::Vector3(-1, -1, -1)), false);
    const EngineHandle crate = CreateEntity("Crate", "InsideOut");
    AttachObject(CreateSceneNode("Crate"), crate);
    const std::string error = ErrorOf([] { EXPECT_EQ(Render3D(), 0); });
    EXPECT_EQ(error,
              "Render3D: the object \"Crate\" on the node \"Crate\" has a bounding box turned inside out: its "
              "minimum corner (1, 1, 1) lies beyond its maximum (-1, -1, -1); nothing is drawn until it is taken away");
    DestroyEntity(crate);
    StepAndRender();
}

// Found by the hostile host: the engine brings particles back into their node's units through the
// inverse of the node's world transform, which a size of 0 does not have and which overflows for huge
// sizes; it asserted on the box that came out.
TEST_F(Numbers, ParticlesOnANodeTooSmallOrTooLargeStopTheFrameUntilItIsScaledBack) {
    const EngineHandle carrier = CreateSceneNode("Carrier of jets");
    AttachParticleSystem(carrier, CreateParticleSystem("Jets", "Quillon/TwoJets"));
    for (int frame = 0; frame < 5; ++frame) StepAndRender();  // particles in flight

    for (const Ogre::Vector3& size : {Ogre::Vector3(0, 1, 1), Ogre::Vector3(-1.5e21f, 126.25f, -3.6e21f)}) {
        NodeScale(carrier, size.x, size.y, size.z);
        const std::string error = ErrorOf([] { EXPECT_EQ(Render3D(), 0); });
        EXPECT_EQ(error.rfind("Render3D: the node \"Carrier of jets\" carries the particle system \"Jets\" at a "
                              "place (0, 0, 0) and size (",
                              0),
                  0u)
            << error;
        EXPECT_NE(error.find("its particles cannot be brought back into the node's units"), std::string::npos)
            << error;
        NodeScale(carrier, 1, 1, 1);
        StepAndRender();
    }
}

}  // namespace
