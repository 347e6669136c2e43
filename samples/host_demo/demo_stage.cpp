// The demo's engine start-up, ground, light, camera and GUI.
#include "samples/host_demo/demo_stage.h"

#include "host/scene/light.h"
#include "host/scene/plane_prefab.h"
#include "host/wrappers/display.h"
#include "host/wrappers/gui.h"

namespace demo {

namespace {
constexpr float kGroundSize = 200;
}  // namespace

Stage BuildStage() {
    Stage stage;
    host::Display::Init();
    stage.camera = host::Camera::Create();
    if (stage.camera->Handle() == 0) return stage;

    host::Light::Ambient(80, 80, 90);
    std::shared_ptr<host::Light> sun = host::Light::Create();
    sun->Position(25, 45, 35);
    sun->Diffuse(255, 245, 230);
    sun->Specular(90, 90, 90);

    stage.ground = host::PlanePrefab::Create(kGroundSize, kGroundSize);
    stage.ground->SetMaterial("Quillon/Lit/Ground");

    host::Gui::Init(*stage.camera);
    stage.dropButton = &host::Button::Create(16, 16, 170, 34, "Drop a box", host::RootWidget());
    return stage;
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
