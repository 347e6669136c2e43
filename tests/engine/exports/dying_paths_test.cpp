// Every way an object dies makes its handle a destroyed one, whichever path killed it, and what
// depended on it goes on without it.
#include <OgreAnimation.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/content/scene_file/scene_resources.h"
#include "tests/engine/exports/door_fixture.h"
#include "tests/engine/engine_objects.h"

namespace {

Ogre::SceneManager& CurrentScene() {
    return testing_support::TheScene();
}

class DyingPaths : public DoorTest {
protected:
    // The message an export gives for a handle whose object died.
    std::string Destroyed(const char* exportName, EngineHandle handle, const char* kind) {
        // Builds the expected refusal, for example "PositionNode: handle 0x1f is a destroyed
        // node", with the handle in Hex's 0x form.
        return std::string(exportName) + ": handle " + Hex(handle) + " is a destroyed " + kind;
    }
};

// One named way of killing an object. SCOPED_TRACE shows the path in any failure inside the loop.
struct Death {
    const char* path;
    std::function<void()> kill;
};

TEST_F(DyingPaths, ANodeDiesByDestroyNodeByClearSceneAndWithItsScene) {
    const std::vector<Death> deaths = {
        {"DestroyNode", [] { DestroyNode("Victim"); }},
        {"ClearScene", [] { ClearScene(); }},
        {"the engine's own hand", [] { CurrentScene().destroySceneNode("Victim"); }},
    };
    for (const Death& death : deaths) {
        SCOPED_TRACE(death.path);
        // Reusing "Victim" on each pass works because the previous pass's node is already gone.
        EngineHandle node = CreateSceneNode("Victim");
        ASSERT_NE(node, 0u);
        death.kill();
        EXPECT_EQ(ErrorOf([&] { PositionNode(node, 1, 2, 3); }), Destroyed("PositionNode", node, "node"));
        EXPECT_EQ(ErrorOf([&] { NodeX(node); }), Destroyed("NodeX", node, "node"));
    }
}

TEST_F(DyingPaths, ChildrenOfADestroyedNodeLiveOnUntilTheSceneIsCleared) {
    EngineHandle parent = CreateSceneNode("Parent");
    EngineHandle child = NodeAddChild(parent, "Child");
    EngineHandle grandchild = NodeAddChild(child, "Grandchild");
    DestroyNode("Parent");
    // The child outlives its destroyed parent: it accepts a position and reads back x = 1 with no
    // error.
    EXPECT_EQ(ErrorOf([&] { PositionNode(child, 1, 2, 3); }), "");
    EXPECT_FLOAT_EQ(NodeX(child), 1);
    ClearScene();
    // ClearScene takes the orphaned child and the grandchild along with the rest of the scene.
    EXPECT_EQ(ErrorOf([&] { NodeX(child); }), Destroyed("NodeX", child, "node"));
    EXPECT_EQ(ErrorOf([&] { NodeX(grandchild); }), Destroyed("NodeX", grandchild, "node"));
}

TEST_F(DyingPaths, EntitiesLightsCamerasAndParticleSystemsDieOnEveryPath) {
    struct Object {
        const char* kind;
        std::function<EngineHandle()> make;
        std::function<void(EngineHandle)> destroy;  // its own Destroy export, or none
        std::function<void(EngineHandle)> use;
        const char* useName;
    };
    const std::vector<Object> objects = {
        {"entity", [] { return CreateEntity("Victim", "box.mesh"); }, DestroyEntity,
         [](EngineHandle h) { EntityVisible(h, 0); }, "EntityVisible"},
        {"light", [] { return CreateOmniLight("Victim"); }, DestroyLight,
         [](EngineHandle h) { PositionLight(h, 1, 2, 3); }, "PositionLight"},
        {"particle system", [] { return CreateParticleSystem("Victim", "Quillon/TwoJets"); }, nullptr,
         [](EngineHandle h) { CountEmitters(h); }, "CountEmitters"},
    };
    for (const Object& object : objects) {
        SCOPED_TRACE(object.kind);
        std::vector<Death> deaths = {{"ClearScene", [] { ClearScene(); }},
                                     {"the engine's own hand", [] { CurrentScene().destroyAllMovableObjects(); }}};
        // `current` is declared outside the inner loop and captured by reference, so the
        // Destroy-export death kills whatever handle the current pass just made.
        EngineHandle current = 0;
        if (object.destroy) deaths.push_back({"its Destroy export", [&] { object.destroy(current); }});
        for (const Death& death : deaths) {
            SCOPED_TRACE(death.path);
            current = object.make();
            ASSERT_NE(current, 0u) << LastError();
            // The holder's name comes from the handle. After destroyAllMovableObjects the previous
            // holder node is still alive, and a fixed name would collide with it.
            AttachObject(CreateSceneNode(("Holder" + std::to_string(current)).c_str()), current);
            death.kill();
            EXPECT_EQ(ErrorOf([&] { object.use(current); }), Destroyed(object.useName, current, object.kind));
        }
    }

    // After every path above has run, the fixture's camera still answers with no error. Only
    // DestroyCamera makes its handle a destroyed one.
    EXPECT_EQ(ErrorOf([&] { CameraX(camera_); }), "") << "clearing the scene keeps cameras";
    DestroyCamera(camera_);
    EXPECT_EQ(ErrorOf([&] { CameraX(camera_); }), Destroyed("CameraX", camera_, "camera"));
}

TEST_F(DyingPaths, EmittersDieWithTheirSystemAndAnimationStatesWithTheirEntity) {
    EngineHandle jets = CreateParticleSystem("Jets", "Quillon/TwoJets");
    EngineHandle emitter = GetEmitter(jets, 0);
    ASSERT_NE(emitter, 0u);
    // Asking for the same emitter index twice gives the same handle, not a new one per call.
    EXPECT_EQ(GetEmitter(jets, 0), emitter);
    ClearScene();
    EXPECT_EQ(ErrorOf([&] { EmitterState(emitter, 0); }), Destroyed("EmitterState", emitter, "emitter"));

    CreatePlane(10, 10, "WavingPlane");
    // The animation is added to the mesh before the entity exists, so the entity gets an animation
    // state "Wave" of length 1.
    Ogre::MeshManager::getSingleton().getByName("WavingPlane")->createAnimation("Wave", 1);
    EngineHandle plane = CreateEntity("Plane", "WavingPlane");
    EngineHandle wave = GetAnimationState(plane, "Wave");
    ASSERT_NE(wave, 0u) << LastError();
    EXPECT_EQ(ErrorOf([&] { AnimationTime(wave, 0.5f); }), "");
    DestroyEntity(plane);
    EXPECT_EQ(ErrorOf([&] { AnimationTime(wave, 0.5f); }), Destroyed("AnimationTime", wave, "animation state"));
}

TEST_F(DyingPaths, ContactRecordsDieAtCollisionReset) {
    ASSERT_EQ(InitPhysics(camera_), 1);
    BoxAboveAFloor();
    StepUntilTheyTouch();
    ASSERT_GT(CollisionsCount(), 0);
    // The contact handle stays valid only until CollisionReset, as the next lines check.
    EngineHandle contact = CollisionGet(1);
    EXPECT_EQ(ErrorOf([&] { CollisionY(contact); }), "");
    CollisionReset();
    EXPECT_EQ(ErrorOf([&] { CollisionY(contact); }), Destroyed("CollisionY", contact, "contact record"));
}

// A track that moved a destroyed node would move freed memory on the next UpdateAnims.
TEST_F(DyingPaths, AnimationTracksOfADestroyedNodeAreDropped) {
    // Two entities share a scene animation "Slide" with one node track each. Second moves from y =
    // 0 to y = 10 over 2 seconds.
    testing_support::WriteSceneResource(folder_.Path(), "slide.osm", R"(<oe_scene><entities>
        <entity name="First" filename="box.mesh"><animations><animation name="Slide" length="2">
            <keyframe time="0"><position x="0" y="0" z="0" /></keyframe>
            <keyframe time="2"><position x="10" y="0" z="0" /></keyframe></animation></animations></entity>
        <entity name="Second" filename="box.mesh"><animations><animation name="Slide" length="2">
            <keyframe time="0"><position x="0" y="0" z="0" /></keyframe>
            <keyframe time="2"><position x="0" y="10" z="0" /></keyframe></animation></animations></entity>
        </entities></oe_scene>)");
    LoadScene("slide.osm");
    ASSERT_TRUE(CurrentScene().hasAnimation("Slide")) << LastError();
    DestroyNode("First");
    // Destroying First removes its track, leaving only Second's.
    EXPECT_EQ(CurrentScene().getAnimation("Slide")->getNumNodeTracks(), 1u);
    UpdateAnims(1);
    EXPECT_EQ(std::string(LastError()), "");
    // Halfway through, at 1 of 2 seconds, Second is at y = 10 / 2 = 5.
    EXPECT_FLOAT_EQ(CurrentScene().getSceneNode("Second")->getPosition().y, 5);
    ClearScene();
    // After the scene is cleared, advancing the animation and drawing must still work.
    UpdateAnims(1.5f);
    EXPECT_EQ(Render3D(), 1);
}

}  // namespace
