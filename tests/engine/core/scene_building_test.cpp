// Building scenes through the exports: nodes, entities, planes, lights, what gets drawn, bad input.
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSubMesh.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <string>

#include "platform/windows_loader.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/engine_objects.h"
#include "tests/engine/image_checks.h"

namespace {

Ogre::SceneManager& CurrentScene() {
    return testing_support::TheScene();
}

class SceneBuilding : public EngineTest {
protected:
    void SetUp() override { ASSERT_NE(camera_ = StartWithCamera(), 0u); }

    // The world positions of the scene's nodes as the next frame will see them.
    void UpdateScene() { CurrentScene().getRootSceneNode()->_update(true, false); }

    // The engine log is read from the working folder; the error test searches it for its messages.
    std::string Log() const { return folder_.Read("Ogre.log"); }

    EngineHandle camera_ = 0;
};

TEST_F(SceneBuilding, NodesStartAtTheOriginUnderTheirParent) {
    EngineHandle node = CreateSceneNode("Top");
    ASSERT_NE(node, 0u);
    // A new node hangs under the root with its name, an identity turn and the origin as its local
    // position.
    EXPECT_EQ(testing_support::NodeNamed("Top").getParent(), CurrentScene().getRootSceneNode());
    EXPECT_EQ(testing_support::NodeNamed("Top").getName(), "Top");
    EXPECT_EQ(testing_support::NodeNamed("Top").getOrientation(), Ogre::Quaternion::IDENTITY);
    EXPECT_EQ((Ogre::Vector3(NodeX(node), NodeY(node), NodeZ(node))), Ogre::Vector3::ZERO);

    EngineHandle child = NodeAddChild(node, "Child");
    ASSERT_NE(child, 0u);
    EXPECT_EQ(testing_support::NodeNamed("Child").getParent(), &testing_support::NodeNamed("Top"));
    EXPECT_EQ(testing_support::NodeNamed("Child").getPosition(), Ogre::Vector3::ZERO);
}

TEST_F(SceneBuilding, AChildIsPlacedRelativeToItsParent) {
    EngineHandle parent = CreateSceneNode("Parent");
    PositionNode(parent, 10, 0, 0);
    EngineHandle child = NodeAddChild(parent, "Child");
    PositionNode(child, 1, 0, 0);
    UpdateScene();
    // The world position adds the parent's, 10 + 1 = 11, while NodeX and its siblings report the
    // local 1.
    EXPECT_EQ(testing_support::NodeNamed("Child")._getDerivedPosition(), Ogre::Vector3(11, 0, 0));
    EXPECT_EQ((Ogre::Vector3(NodeX(child), NodeY(child), NodeZ(child))), Ogre::Vector3(1, 0, 0));
}

TEST_F(SceneBuilding, ScaleFactorsReplaceRatherThanMultiply) {
    EngineHandle node = CreateSceneNode("Scaled");
    NodeScale(node, 2, 2, 2);
    // Two calls with 2 leave a scale of 2, not 4, because each call sets the factors.
    NodeScale(node, 2, 2, 2);
    EXPECT_EQ(testing_support::NodeNamed("Scaled").getScale(), Ogre::Vector3(2, 2, 2));
    NodeScale(node, 1, 3, 0.5f);
    EXPECT_EQ(testing_support::NodeNamed("Scaled").getScale(), Ogre::Vector3(1, 3, 0.5f));
}

TEST_F(SceneBuilding, PlaneMeshSpansWidthAlongXAndHeightAlongZ) {
    CreatePlane(100, 50, "Ground");
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName("Ground");
    ASSERT_TRUE(mesh);
    const Ogre::AxisAlignedBox& bounds = mesh->getBounds();
    // Width 100 runs along X and height 50 along Z, centred at y 0, so the corners are (-50, 0,
    // -25) and (50, 0, 25).
    EXPECT_EQ(bounds.getMinimum(), Ogre::Vector3(-50, 0, -25));
    EXPECT_EQ(bounds.getMaximum(), Ogre::Vector3(50, 0, 25));
    // The plane has 20 by 20 cells, each two triangles of three indices, for 2400 indices.
    EXPECT_EQ(mesh->getSubMesh(0)->indexData->indexCount, 20u * 20u * 6u);

    EngineHandle ground = CreateEntity("GroundEntity", "Ground");
    ASSERT_NE(ground, 0u);
    // The entity uses the mesh made under the plane's name.
    EXPECT_EQ(testing_support::EntityNamed("GroundEntity").getMesh(), mesh);
}

TEST_F(SceneBuilding, MaterialReachesEveryPartOfTheEntity) {
    EngineHandle entity = CreateEntity("TwoParts", "shared_vertices.mesh");
    ASSERT_NE(entity, 0u);
    ASSERT_EQ(testing_support::EntityNamed("TwoParts").getNumSubEntities(), 2u);
    // One call must reach both sub-entities.
    EntitySetMaterial(entity, "Quillon/Green");
    for (unsigned i = 0; i < 2; ++i) {
        EXPECT_EQ(testing_support::EntityNamed("TwoParts").getSubEntity(i)->getMaterialName(), "Quillon/Green") << "part " << i;
    }
}

TEST_F(SceneBuilding, ShadowAndVisibilityFlagsTakeAnyNonZeroAsYes) {
    EngineHandle entity = CreateEntity("Flags", "box.mesh");
    auto& object = testing_support::EntityNamed("Flags");
    struct Case {
        int32_t flag;
        bool expected;
    };
    // A 0 follows the 1 to show a flag turns off again, and 5 and -1 count as yes just like 1.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{0, false}, Case{5, true}, Case{-1, true}}) {
        EntityCastShadows(entity, c.flag);
        EntityVisible(entity, c.flag);
        EXPECT_EQ(object.getCastShadows(), c.expected) << "flag " << c.flag;
        EXPECT_EQ(object.getVisible(), c.expected) << "flag " << c.flag;
    }
}

TEST_F(SceneBuilding, OmniLightKeepsItsPositionAndColours) {
    EngineHandle light = CreateOmniLight("Lamp");
    ASSERT_NE(light, 0u);
    auto& lamp = testing_support::LightNamed("Lamp");
    // An omni light is a point light.
    EXPECT_EQ(lamp.getType(), Ogre::Light::LT_POINT);
    PositionLight(light, 1, 2, 3);
    LightDiffuse(light, 0.25f, 0.5f, 0.75f);
    LightSpecular(light, 1, 0, 0.5f);
    EXPECT_EQ(lamp.getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(lamp.getDiffuseColour(), Ogre::ColourValue(0.25f, 0.5f, 0.75f));
    EXPECT_EQ(lamp.getSpecularColour(), Ogre::ColourValue(1, 0, 0.5f));

    EngineHandle holder = CreateSceneNode("LampHolder");
    // Attaching moves the light under the node.
    AttachObject(holder, light);
    EXPECT_EQ(lamp.getParentSceneNode(), &testing_support::NodeNamed("LampHolder"));
}

// Red box on the left attached from the start; the green box on the right is shown only while
// attached and visible.
TEST_F(SceneBuilding, OnlyAttachedVisibleEntitiesAreDrawn) {
    using testing_support::CountPixels;
    EngineHandle left = CreateSceneNode("Left");
    // The boxes sit at -12 and 12 in X and are scaled by 8, one in each half of the window.
    PositionNode(left, -12, 0, 0);
    NodeScale(left, 8, 8, 8);
    EngineHandle red = CreateEntity("RedBox", "box.mesh");
    EntitySetMaterial(red, "Quillon/Red");
    AttachObject(left, red);

    EngineHandle right = CreateSceneNode("Right");
    PositionNode(right, 12, 0, 0);
    NodeScale(right, 8, 8, 8);
    EngineHandle green = CreateEntity("GreenBox", "box.mesh");
    EntitySetMaterial(green, "Quillon/Green");

    struct Stage {
        const char* what;
        void (*act)(EngineHandle node, EngineHandle entity);
        bool greenShown;
    };
    const Stage stages[] = {
        {"never attached", [](EngineHandle, EngineHandle) {}, false},
        {"attached", [](EngineHandle node, EngineHandle entity) { AttachObject(node, entity); }, true},
        {"hidden", [](EngineHandle, EngineHandle entity) { EntityVisible(entity, 0); }, false},
        {"shown again", [](EngineHandle, EngineHandle entity) { EntityVisible(entity, 1); }, true},
    };
    for (const Stage& stage : stages) {
        // Stages act in turn on the same node and entity, so each starts from the state the one
        // before left.
        stage.act(right, green);
        ASSERT_EQ(Render3D(), 1);
        ASSERT_EQ(SaveScreenshot("stage.png"), 1);
        Ogre::Image shot = testing_support::LoadScreenshot("stage.png");
        // The halves are counted separately: in every stage the red box must stay alone on the
        // left, and green may appear only on the right.
        unsigned half = shot.getWidth() / 2;
        EXPECT_GT(CountPixels(shot, testing_support::Reddish, 0, half), 1000) << stage.what;
        EXPECT_EQ(CountPixels(shot, testing_support::Reddish, half), 0) << stage.what;
        EXPECT_EQ(CountPixels(shot, testing_support::Greenish, 0, half), 0) << stage.what;
        if (stage.greenShown) {
            EXPECT_GT(CountPixels(shot, testing_support::Greenish, half), 1000) << stage.what;
        } else {
            EXPECT_EQ(CountPixels(shot, testing_support::Greenish, half), 0) << stage.what;
        }
    }
}

TEST_F(SceneBuilding, DestroyExportsRemoveTheirObjects) {
    Ogre::SceneManager& scene = CurrentScene();
    EngineHandle node = CreateSceneNode("Doomed");
    ASSERT_NE(NodeAddChild(node, "Orphan"), 0u);
    EngineHandle entity = CreateEntity("Survivor", "box.mesh");
    AttachObject(node, entity);

    // DestroyNode takes a name. It detaches the node's objects and leaves its child without a
    // parent instead of destroying it.
    DestroyNode("Doomed");
    EXPECT_FALSE(scene.hasSceneNode("Doomed"));
    EXPECT_FALSE(testing_support::EntityNamed("Survivor").isAttached());
    EXPECT_EQ(testing_support::NodeNamed("Orphan").getParent(), nullptr);

    // The entity outlives its node and is destroyed by handle.
    DestroyEntity(entity);
    EXPECT_FALSE(scene.hasEntity("Survivor"));

    EngineHandle light = CreateOmniLight("Lamp");
    // A light that is attached to a node can still be destroyed.
    AttachObject(CreateSceneNode("LampHolder"), light);
    DestroyLight(light);
    EXPECT_FALSE(scene.hasLight("Lamp"));

    DestroyCamera(camera_);
    EXPECT_FALSE(scene.hasCamera("PlayerCam"));
    // The viewport loses its camera with it, so frames go on without touching the freed one.
    EXPECT_EQ(Render3D(), 1);
}

TEST_F(SceneBuilding, ClearSceneEmptiesTheSceneButKeepsTheCamera) {
    Ogre::SceneManager& scene = CurrentScene();
    EngineHandle node = CreateSceneNode("Gone");
    AttachObject(node, CreateEntity("GoneToo", "box.mesh"));
    AttachObject(node, CreateOmniLight("GoneLamp"));
    // This call makes the transform's helper node before the clear.
    TFormNode(1, 2, 3, node);

    ClearScene();
    EXPECT_FALSE(scene.hasSceneNode("Gone"));
    EXPECT_FALSE(scene.hasEntity("GoneToo"));
    EXPECT_FALSE(scene.hasLight("GoneLamp"));
    // The player camera survives the clear, and frames still render.
    EXPECT_TRUE(scene.hasCamera("PlayerCam"));
    EXPECT_EQ(Render3D(), 1);

    // The transform's helper node went with the rest and is made again.
    EngineHandle again = CreateSceneNode("Gone");
    ASSERT_NE(again, 0u);
    PositionNode(again, 4, 5, 6);
    TFormNode(0, 0, 0, again);
    // An unturned node at (4, 5, 6) takes its origin to (4, 5, 6) in the parent, which shows the
    // new helper node works.
    EXPECT_EQ((Ogre::Vector3(TFormX(), TFormY(), TFormZ())), Ogre::Vector3(4, 5, 6));
}

TEST_F(SceneBuilding, FogFollowsDensityThenLinearRange) {
    struct Case {
        float density, start, end;
        Ogre::FogMode mode;
    };
    // A positive density picks exponential fog whatever the range. Without density, a start below
    // the end picks linear fog, and equal or reversed ends give none. Start and end are stored as
    // given in every case.
    const Case cases[] = {
        {0.01f, 0, 0, Ogre::FOG_EXP},
        {0.02f, 10, 100, Ogre::FOG_EXP},
        {0, 10, 100, Ogre::FOG_LINEAR},
        {0, 100, 100, Ogre::FOG_NONE},
        {-1, 100, 10, Ogre::FOG_NONE},
    };
    for (const Case& c : cases) {
        SetFog(0.5f, 0.6f, 0.7f, c.density, c.start, c.end);
        Ogre::SceneManager& scene = CurrentScene();
        EXPECT_EQ(scene.getFogMode(), c.mode) << c.density << " " << c.start << " " << c.end;
        EXPECT_EQ(scene.getFogColour(), Ogre::ColourValue(0.5f, 0.6f, 0.7f));
        EXPECT_EQ(scene.getFogStart(), c.start);
        EXPECT_EQ(scene.getFogEnd(), c.end);
    }
}

// Every bad call is logged under its export's name, answers its neutral result and leaves the
// engine usable.
TEST_F(SceneBuilding, BadInputIsLoggedAndAnswersNeutrally) {
    // These names are taken here, so the repeated create calls below fail.
    CreateSceneNode("Taken");
    EngineHandle entity = CreateEntity("TakenEntity", "box.mesh");
    CreateOmniLight("TakenLight");
    // A material is set first so the failed set below can be shown not to replace it.
    EntitySetMaterial(entity, "Quillon/Red");

    struct Case {
        const char* exportName;
        EngineHandle (*call)(EngineHandle entity);
        const char* logged;
    };
    const Case cases[] = {
        {"CreateSceneNode", [](EngineHandle) { return CreateSceneNode("Taken"); }, "Taken"},
        {"CreateEntity", [](EngineHandle) { return CreateEntity("TakenEntity", "box.mesh"); }, "TakenEntity"},
        {"CreateEntity", [](EngineHandle) { return CreateEntity("Fresh", "no_such.mesh"); }, "no_such.mesh"},
        {"CreateOmniLight", [](EngineHandle) { return CreateOmniLight("TakenLight"); }, "TakenLight"},
        {"NodeAddChild", [](EngineHandle) { return NodeAddChild(0, "Child"); }, "no node"},
        {"CreateSceneNode", [](EngineHandle) { return CreateSceneNode(nullptr); }, "no node name"},
        {"EntitySetMaterial",
         [](EngineHandle e) {
             EntitySetMaterial(e, "No/Such/Material");
             return EngineHandle{0};
         },
         "No/Such/Material"},
        {"DestroyNode",
         [](EngineHandle) {
             DestroyNode("NeverMade");
             return EngineHandle{0};
         },
         "NeverMade"},
        {"AttachObject",
         [](EngineHandle e) {
             AttachObject(0, e);
             return EngineHandle{0};
         },
         "no node"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(entity), 0u) << c.exportName;
        std::string log = Log();
        std::string heading = std::string("Quillon: ") + c.exportName + ": ";
        // The last heading for the export is used, since CreateSceneNode and CreateEntity each
        // fail twice and an earlier message must not satisfy a later case.
        auto at = log.rfind(heading);
        ASSERT_NE(at, std::string::npos) << c.exportName;
        // The named detail is searched only from that heading onward.
        EXPECT_NE(log.find(c.logged, at), std::string::npos) << c.exportName << " should name " << c.logged;
    }
    // The failed material set left the earlier material in place.
    EXPECT_EQ(testing_support::EntityNamed("TakenEntity").getSubEntity(0)->getMaterialName(), "Quillon/Red");
    EXPECT_EQ(Render3D(), 1);
}

TEST_F(SceneBuilding, ScenePartsArePublishedUnderTheirDecoratedNames) {
    HMODULE library = LoadLibraryA("Quillon");
    ASSERT_NE(library, nullptr);
    // These are stdcall-decorated names too, so _SetFog@24 takes six four-byte arguments.
    for (const char* name :
         {"_InitOgre2@0", "_ClearScene@0", "_SetFog@24", "_CreateSceneNode@4", "_NodeAddChild@8", "_DestroyNode@4",
          "_CreateEntity@8", "_DestroyEntity@4", "_AttachObject@8", "_PositionNode@16", "_NodeScale@16",
          "_EntitySetMaterial@8", "_EntityCastShadows@8", "_EntityVisible@8", "_CreatePlane@12",
          "_CreateOmniLight@4", "_DestroyLight@4", "_PositionLight@16", "_LightDiffuse@16", "_LightSpecular@16"}) {
        EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
    }
}

using SecondStartupStep = EngineTest;

TEST_F(SecondStartupStep, GivesAHostWithoutSceneManagerOneForItsCamera) {
    ASSERT_EQ(StartEngine(), 1);
    // Starting the engine alone leaves no scene manager.
    ASSERT_EQ(GetManager(), 0u);
    InitOgre2();
    ASSERT_NE(GetManager(), 0u);
    // The second startup step makes a generic scene manager.
    EXPECT_EQ(CurrentScene().getName(), "GenericSMInstance");
    EngineHandle manager = GetManager();
    InitOgre2();
    // A second call keeps the same manager instead of making another.
    EXPECT_EQ(GetManager(), manager);
    // The camera can now be made in that manager, and frames render.
    EXPECT_NE(InitCamera(), 0u);
    EXPECT_EQ(Render3D(), 1);
}

}  // namespace
