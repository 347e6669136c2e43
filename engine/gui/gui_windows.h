// Frame windows and push buttons that report what happens to them through the event queue.
#pragma once

namespace CEGUI {
class Window;
}

namespace gui {

// Where a window sits in its parent, as fractions of the parent's width and height.
struct Placement {
    float x;
    float y;
    float width;
    float height;
};

// A "TaharezLook/FrameWindow" named and titled `title` under `parent`; queues "mouse entered" and
// "mouse left" events. Lowers the event flag.
CEGUI::Window* MakeWindow(const Placement& placement, const char* title, CEGUI::Window* parent);

// A "TaharezLook/Button" named and labelled `caption` under `parent`; queues "clicked" events.
CEGUI::Window* CreateButton(const Placement& placement, const char* caption, CEGUI::Window* parent);

}  // namespace gui
