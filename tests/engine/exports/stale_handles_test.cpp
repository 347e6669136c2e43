// A handle kept past its object's death is refused for good, also once a new object of its kind has
// been made (usually in the old one's memory): the stale handle never drives the new object.
#include <CEGUI/CEGUI.h>
#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/engine_objects.h"
#include "tests/engine/exports/door_fixture.h"
#include "tests/engine/gui_objects.h"

namespace {

using testing_support::GuiWindowNamed;
using testing_support::TheScene;

void DestroyGuiWindow(const char* name) {
    CEGUI::WindowManager::getSingleton().destroyWindow(&GuiWindowNamed(name));
}

// Queues one click of the button, as the GUI does when the mouse clicks it, and hands out its event.
EngineHandle ClickEvent(const char* button) {
    CEGUI::Window& pressed = GuiWindowNamed(button);
    CEGUI::WindowEventArgs arguments(&pressed);
    pressed.fireEvent(CEGUI::PushButton::EventClicked, arguments);
    GrabEvents();
    return NextEvent();
}

// A GUI window's name stays taken after the GUI destroyed the window, so each one gets a number.
std::string lastGuiName;
const char* NextGuiName(const char* stem) {
    static int made = 0;
    lastGuiName = stem + std::to_string(++made);
    return lastGuiName.c_str();
}

// A plane whose mesh has an animation "Wave", for animation states.
EngineHandle WavingPlane() {
    if (!Ogre::MeshManager::getSingleton().resourceExists("WavingPlane")) {
        CreatePlane(10, 10, "WavingPlane");
        Ogre::MeshManager::getSingleton().getByName("WavingPlane")->createAnimation("Wave", 1);
    }
    return CreateEntity("Plane", "WavingPlane");
}

// One kind of object: how a host makes it, kills it, and drives it through a handle; and whether the
// object made last still looks as it did when it was made.
struct Kind {
    const char* kind;
    std::function<EngineHandle()> make;
    std::function<void(EngineHandle)> kill;
    const char* useName;
    std::function<void(EngineHandle)> use;
    // Given the old handle: the new object shows nothing of the use (for an object that is only read:
    // the old handle reads nothing of the new one).
    std::function<bool(EngineHandle)> newOneUntouched;
};

class StaleHandles : public DoorTest {
protected:
    // Make, kill, make again, then use the first handle: refused, and the new object is as it was.
    void Expect(const Kind& kind) {
        SCOPED_TRACE(std::string(kind.kind) + ", then " + kind.useName + " on its old handle");
        const EngineHandle old = kind.make();
        ASSERT_NE(old, 0u) << LastError();
        kind.kill(old);
        const EngineHandle made = kind.make();
        ASSERT_NE(made, 0u) << LastError();
        EXPECT_NE(made, old);
        EXPECT_EQ(ErrorOf([&] { kind.use(old); }),
                  std::string(kind.useName) + ": handle " + Hex(old) + " is a destroyed " + kind.kind);
        EXPECT_TRUE(kind.newOneUntouched(old));
        EXPECT_EQ(ErrorOf([&] { kind.use(made); }), "") << "the new handle works";
    }
};

TEST_F(StaleHandles, NoKindOfObjectLetsAnOldHandleDriveTheNextOne) {
    ASSERT_EQ(InitGui(camera_), 1);
    ASSERT_NE(CreateButton(0.6f, 0.5f, 0.3f, 0.2f, "Clicked", GuiRoot()), 0u) << "the events' button";
    const auto clearScene = [](EngineHandle) { ClearScene(); };
    const std::vector<Kind> kinds = {
        {"node", [] { return CreateSceneNode("Node"); }, [](EngineHandle) { DestroyNode("Node"); }, "PositionNode",
         [](EngineHandle h) { PositionNode(h, 42, 0, 0); },
         [](EngineHandle) { return testing_support::NodeNamed("Node").getPosition().x == 0; }},
        {"node", [] { return CreateSceneNode("Cleared"); }, clearScene, "NodeScale",
         [](EngineHandle h) { NodeScale(h, 42, 42, 42); },
         [](EngineHandle) { return testing_support::NodeNamed("Cleared").getScale().x == 1; }},
        {"entity", [] { return CreateEntity("Box", "box.mesh"); }, DestroyEntity, "EntityVisible",
         [](EngineHandle h) { EntityVisible(h, 0); }, [](EngineHandle) { return testing_support::EntityNamed("Box").getVisible(); }},
        {"light", [] { return CreateOmniLight("Lamp"); }, DestroyLight, "PositionLight",
         [](EngineHandle h) { PositionLight(h, 42, 0, 0); },
         [](EngineHandle) { return testing_support::LightNamed("Lamp").getPosition().x == 0; }},
        {"particle system", [] { return CreateParticleSystem("Jets", "Quillon/TwoJets"); }, clearScene,
         "AttachParticleSystem",
         [](EngineHandle h) { AttachParticleSystem(CreateSceneNode(("Holder" + std::to_string(h)).c_str()), h); },
         [](EngineHandle) { return !testing_support::ParticleSystemNamed("Jets").isAttached(); }},
        {"emitter", [] { return GetEmitter(CreateParticleSystem("Jets", "Quillon/TwoJets"), 0); }, clearScene,
         "EmitterState", [](EngineHandle h) { EmitterState(h, 0); },
         [](EngineHandle) { return testing_support::ParticleSystemNamed("Jets").getEmitter(0)->getEnabled(); }},
        {"animation state", [] { return GetAnimationState(WavingPlane(), "Wave"); }, clearScene, "AnimationTime",
         [](EngineHandle h) { AnimationTime(h, 0.5f); },
         [](EngineHandle) { return testing_support::EntityNamed("Plane").getAnimationState("Wave")->getTimePosition() == 0; }},
        {"GUI window", [] { return MakeWindow(0.1f, 0.1f, 0.3f, 0.3f, NextGuiName("Panel"), GuiRoot()); },
         [](EngineHandle) { DestroyGuiWindow(lastGuiName.c_str()); }, "MakeWindow",
         [](EngineHandle h) { MakeWindow(0, 0, 1, 1, ("Inner" + std::to_string(h)).c_str(), h); },
         [](EngineHandle old) { return !GuiWindowNamed(lastGuiName.c_str()).isChild("Inner" + std::to_string(old)); }},
        {"GUI button", [] { return CreateButton(0.1f, 0.5f, 0.3f, 0.2f, NextGuiName("Press"), GuiRoot()); },
         [](EngineHandle) { DestroyGuiWindow(lastGuiName.c_str()); }, "CreateButton",
         [](EngineHandle h) { CreateButton(0, 0, 1, 1, ("Inner" + std::to_string(h)).c_str(), h); },
         [](EngineHandle old) { return !GuiWindowNamed(lastGuiName.c_str()).isChild("Inner" + std::to_string(old)); }},
        // Events are only read, so nothing can change the new one: the old handle must read none of it (the
        // new event is a click of the button, type 3), where a refused read answers 0.
        {"GUI event", [] { return ClickEvent("Clicked"); }, [](EngineHandle) { ClearEvents(); }, "EventType",
         [](EngineHandle h) { EventType(h); }, [](EngineHandle old) { return EventType(old) == 0 && EventId(old) == 0; }},
    };
    for (const Kind& kind : kinds) {
        Expect(kind);
        if (std::string(kind.kind) != "GUI event") ClearScene();
    }
}

TEST_F(StaleHandles, ContactRecordsOfAnEarlierPassAreRefused) {
    ASSERT_EQ(InitPhysics(camera_), 1);
    const EngineHandle box = BoxAboveAFloor();
    const auto touch = [] {
        StepUntilTheyTouch();
        return CollisionGet(1);
    };
    Expect({"contact record", touch, [](EngineHandle) { CollisionReset(); }, "CollisionBody",
            [](EngineHandle h) { CollisionBody(h, 0); }, [](EngineHandle) { return CollisionsCount() > 0; }});
    const EngineHandle contact = CollisionGet(1);
    EXPECT_TRUE(CollisionBody(contact, 0) == box || CollisionBody(contact, 1) == box)
        << "a contact answers the body handles the host was given";
}

// The player camera is the only camera a host makes, and only one can show in the window at a time.
TEST_F(StaleHandles, ACameraMadeAfterTheOldOneDiedIsNotDrivenByItsHandle) {
    DestroyCamera(camera_);
    Expect({"camera", InitCamera, DestroyCamera, "PositionCamera",
            [](EngineHandle h) { PositionCamera(h, 42, 0, 0); },
            [](EngineHandle) { return testing_support::CameraNamed("PlayerCam").getPosition().x != 42; }});
}

// The engine replaces a scene manager by its own hand only: everything in it dies with it.
TEST_F(StaleHandles, AReplacedSceneManagerTakesItsHandleAndItsNodesAlong) {
    const EngineHandle manager = GetManager();
    const EngineHandle node = CreateSceneNode("Node");
    DestroyCamera(camera_);
    Ogre::Root::getSingleton().destroySceneManager(&TheScene());
    CreateSceneMan();
    const EngineHandle replaced = GetManager();
    const EngineHandle made = CreateSceneNode("Node");
    ASSERT_NE(replaced, 0u);
    EXPECT_NE(replaced, manager);
    EXPECT_EQ(ErrorOf([&] { SetManager(manager); }), "SetManager: handle " + Hex(manager) + " is a destroyed scene manager");
    EXPECT_EQ(GetManager(), replaced);
    EXPECT_EQ(ErrorOf([&] { PositionNode(node, 42, 0, 0); }), "PositionNode: handle " + Hex(node) + " is a destroyed node");
    EXPECT_EQ(NodeX(made), 0);
    EXPECT_NE(InitCamera(), 0u) << LastError();
    EXPECT_EQ(Render3D(), 1);
}

}  // namespace
