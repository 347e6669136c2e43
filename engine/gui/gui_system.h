// The GUI over the render window: its renderer, look, root window and input listener.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "engine/gui/gui_frame_listener.h"

namespace CEGUI {
class OgreRenderer;
class Window;
}  // namespace CEGUI
namespace Ogre {
class Camera;
}

namespace gui {

struct GuiObjects {
    CEGUI::OgreRenderer* renderer = nullptr;
    // The window "Sheet" that every other window hangs under.
    CEGUI::Window* rootWindow = nullptr;
    std::unique_ptr<GuiFrameListener> frameListener;
    // Names already taken: the GUI finds windows by name, so no two may share one.
    std::unordered_set<std::string> windowNames;
};

// Starts the GUI in the TaharezLook look with the root window "Sheet", and routes the window's mouse
// and keys into it once a frame. Answers 1. On failure ("CEGUI.log" says why) nothing of the GUI is
// left behind and the error is thrown on.
int StartGui(Ogre::Camera* camera);

// The started GUI, or a run-time error before StartGui.
GuiObjects& RequireGui();

// The GUI cursor's position in pixels.
float CursorX();
float CursorY();

// The size in pixels of the display the GUI draws on, which screen points are measured in.
struct DisplaySize {
    float width = 0.0f;
    float height = 0.0f;
};
DisplaySize RequireDisplaySize();

}  // namespace gui
