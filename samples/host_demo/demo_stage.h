// What every demo run stands on: the engine started through the host runtime, a lit ground plane,
// the camera and the GUI with its "Drop a box" button.
#pragma once

#include <memory>

#include "host/scene/camera.h"
#include "host/scene/entity.h"
#include "host/wrappers/gui_widget.h"

namespace demo {

struct Stage {
    std::shared_ptr<host::Camera> camera;
    std::shared_ptr<host::Entity> ground;  // its top face is the plane y = 0
    host::Button* dropButton = nullptr;
};

// Starts the engine (the configuration dialog comes first) and builds the stage; the camera's
// handle is 0 when the engine did not start, and nothing else is built then.
Stage BuildStage();

// True when the GUI reports a click on `button` since the last call; other events are dropped.
bool WasClicked(const host::Button& button);

}  // namespace demo
