// The demo's engine start-up, sky, ground, light, shadows, camera and GUI.
#include "samples/host_demo/demo_stage.h"

#include "host/binding/engine_binding.h"
#include "host/scene/light.h"
#include "host/scene/plane_prefab.h"
#include "host/scene/scene.h"
#include "host/wrappers/display.h"
#include "host/wrappers/gui.h"
#include "host/wrappers/physics_world.h"

namespace demo {

namespace {

constexpr float kGroundSize = 200;
constexpr int kTextureModulativeShadows = 1;

// The sky dome stands far beyond the ground's edge; haze the colour of its horizon hides that edge.
void BuildSky() {
    std::shared_ptr<host::Entity> sky = host::Entity::Create("sky.mesh");
    sky->SetCastShadows(0);
    host::Scene::SetFog(0.78f, 0.86f, 0.95f, 0, 50, 100);
}

}  // namespace

Stage BuildStage() {
    Stage stage;
    // Started step by step, so that an engine that cannot start reports that once, rather than every
    // later call reporting that it is not started.
    if (binding::Engine().InitOgre() != 1) return stage;
    binding::Engine().InitOgre2();
    stage.camera = host::Camera::Create();
    // The button first: it can be clicked as soon as the window shows, while the scene still builds.
    host::Gui::Init(*stage.camera);
    stage.dropButton = &host::Button::Create(16, 16, 170, 34, "Drop a box", host::RootWidget());

    host::Display::SetShadowType(kTextureModulativeShadows);
    host::Light::Ambient(130, 125, 115);  // bright enough that no face of a crate turns brown
    stage.sun = host::Light::Create();
    FollowWithSun(stage, 0, 0);
    stage.sun->Diffuse(255, 245, 225);
    stage.sun->Specular(90, 90, 90);

    BuildSky();
    stage.ground = host::PlanePrefab::Create(kGroundSize, kGroundSize);
    stage.ground->SetMaterial("Quillon/Showcase/Meadow");
    stage.ground->SetCastShadows(0);  // with texture shadows, what casts receives none
    // Whichever physics drops the boxes, the engine's world runs, so that every run shows its frame
    // statistics alike. It starts after the GUI: started first, its input reader leaves the GUI
    // without clicks.
    host::PhysicsWorld::Init(*stage.camera);
    return stage;
}

// High, a little to the right of and behind the chase camera: the three faces a crate shows take three
// shades, and the shadows, drawn from the light towards the camera, fall away from the camera,
// between the crates, where they show without hiding where a crate meets the ground.
void FollowWithSun(const Stage& stage, float x, float z) {
    stage.sun->Position(x + 6, 50, z + 45);
}

bool WasClicked(const host::Button& button) {
    bool clicked = false;
    host::Gui::GrabEvents();
    while (std::optional<host::WidgetEvent> event = host::Gui::NextEvent())
        clicked |= event->widget == &button && event->type == 3;
    host::Gui::ClearEvents();
    return clicked;
}

}  // namespace demo
