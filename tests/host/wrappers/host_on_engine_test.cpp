// The host's objects driving the real engine library, bound by name as a host program binds it.
#include <OgreEntity.h>
#include <OgreSceneManager.h>

#include "host/binding/engine_binding.h"
#include "host/scene/camera.h"
#include "host/scene/chase_camera.h"
#include "host/scene/entity.h"
#include "host/scene/group.h"
#include "host/scene/scene.h"
#include "host/wrappers/body.h"
#include "host/wrappers/gui.h"
#include "host/wrappers/gui_widget.h"
#include "host/wrappers/physics_world.h"
#include "host/wrappers/picker.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/engine_objects.h"

namespace {

// The engine's entity on a node at `x`: host entities have names of their own making, and handles
// are ids that only the library reads.
Ogre::Entity& EntityShownAt(float x) {
    for (const auto& [name, object] : testing_support::TheScene().getMovableObjects("Entity")) {
        auto& entity = static_cast<Ogre::Entity&>(*object);
        if (entity.getParentSceneNode() != nullptr && entity.getParentSceneNode()->getPosition().x == x) return entity;
    }
    throw std::runtime_error("no entity on a node at x = " + std::to_string(x));
}

class HostOnEngine : public EngineTest {
protected:
    // Starts the engine and its scene manager, binds the host to the library and makes the camera.
    void SetUp() override {
        ASSERT_EQ(StartEngine(), 1);
        CreateSceneMan();
        binding::BindEngine();
        camera_ = host::Camera::Create();
        ASSERT_NE(camera_->Handle(), 0u);
    }

    std::shared_ptr<host::Camera> camera_;
};

TEST_F(HostOnEngine, EntitiesGroupsAndAChaseCameraOnRealNodes) {
    auto target = host::Entity::Create("box.mesh");
    auto wingman = host::Entity::Create("box.mesh");
    EXPECT_NE(target->EntityHandle(), wingman->EntityHandle());
    target->Position(10, 0, 0);
    host::Group& squad = host::Group::Create("Squad");
    squad.Add(target);
    squad.Add(wingman);

    auto chase = host::ChaseCamera::Create(camera_, target, 0, 5, 20, 1.0f);
    EXPECT_FLOAT_EQ(target->X(), 10) << "Create puts the target back";
    chase->Update();
    EXPECT_NEAR(camera_->X(), 10, 1e-4);
    EXPECT_NEAR(camera_->Y(), 5, 1e-4);
    EXPECT_NEAR(camera_->Z(), 20, 1e-4);
    // Upright and facing the target: the camera's up axis stays up, and its view axis (-Z) points
    // down towards the target in front of it.
    QuaternionRecord* q = camera_->GetQuat();
    float upY = 1 - 2 * (q->x * q->x + q->z * q->z);
    float viewY = -2 * (q->y * q->z - q->w * q->x);
    float viewZ = -(1 - 2 * (q->x * q->x + q->y * q->y));
    EXPECT_GT(upY, 0.9f) << "the chase camera is upside down";
    EXPECT_LT(viewY, 0.0f);
    EXPECT_LT(viewZ, -0.9f);

    Ogre::Entity& targetShown = EntityShownAt(10);
    Ogre::Entity& wingmanShown = EntityShownAt(0);
    host::Group::Find("SQUAD")->HideAll();
    EXPECT_FALSE(targetShown.isVisible());
    EXPECT_FALSE(wingmanShown.isVisible());
    EXPECT_EQ(host::Scene::Render(), 1);

    const Ogre::SceneManager& scene = testing_support::TheScene();
    const std::string wingmanName = wingmanShown.getName();
    wingman->Free();
    EXPECT_FALSE(scene.hasEntity(wingmanName)) << "Free destroys the engine's entity";
    wingman->Free();
    wingman->Position(1, 2, 3);  // a freed entity is left alone, not dereferenced in the engine
    squad.ShowAll();
    EXPECT_TRUE(targetShown.isVisible()) << "ShowAll shows the members still alive";
    EXPECT_TRUE(scene.hasEntity(targetShown.getName()));
    EXPECT_EQ(host::Scene::Render(), 1);
}

TEST_F(HostOnEngine, AFallingBodyIsFoundAgainByALinePickAndTheGuiRootIsTheRootWidget) {
    host::PhysicsWorld::Init(*camera_);
    auto node = host::Node::Create();
    host::Body& body = host::Body::Create(host::CollisionShape::Cube(1, 1, 1), std::string("crate"));
    body.AttachTo(node);
    body.SetMass(host::Inertia::Cube(1, 1, 1, 1));
    body.Place(0, 10, 0);
    for (int step = 0; step < 10; ++step) host::PhysicsWorld::Update(0.05f);
    EXPECT_LT(body.Y(), 9.0f);

    ASSERT_EQ(host::Picker::LinePick(0, 30, 0, 0, -40, 0), 1);
    EXPECT_EQ(host::Picker::PickedBody(), &body);
    EXPECT_EQ(host::Picker::LinePick(5, 30, 0, 0, -40, 0), 0);
    EXPECT_EQ(host::Picker::PickedBody(), nullptr);

    host::Gui::Init(*camera_);
    EXPECT_NE(host::RootWidget().Handle(), 0u);
    host::Button& button = host::Button::Create(100, 50, 200, 40, "OK", host::RootWidget());
    EXPECT_NE(button.Handle(), 0u);
    EXPECT_EQ(host::GuiWidget::Find(button.Handle()), &button);
}

}  // namespace
