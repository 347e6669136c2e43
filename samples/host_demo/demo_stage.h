// What every demo run stands on: the engine started through the host runtime with its physics world,
// a sky, a lit and shadowed ground plane, the camera and the GUI with its "Drop a box" button.
#pragma once

#include <memory>

#include "host/scene/camera.h"
#include "host/scene/entity.h"
#include "host/scene/light.h"
#include "host/wrappers/gui_widget.h"

namespace demo {

struct Stage {
    std::shared_ptr<host::Camera> camera;
    std::shared_ptr<host::Entity> ground;  // its top face is the plane y = 0
    host::Button* dropButton = nullptr;
    std::shared_ptr<host::Light> sun;
};

// Starts the engine (the configuration dialog comes first) and builds the stage; the camera is
// null when the engine did not start (it has said why), and nothing else is built then.
Stage BuildStage();

// Keeps the sun where it lights and shadows the crates best for a chase camera over (x, z).
void FollowWithSun(const Stage& stage, float x, float z);

// True when the GUI reports a click on `button` since the last call; other events are dropped.
bool WasClicked(const host::Button& button);

}  // namespace demo
