// The GUI's start-up, cursor and event queue, with events naming the host's widgets.
#pragma once

#include <cstdint>
#include <optional>

namespace host {

class Camera;
class GuiWidget;

struct WidgetEvent {
    GuiWidget* widget;  // nullptr for a window the host did not make
    std::int32_t type;  // 1 mouse entered, 2 mouse left, 3 clicked
};

class Gui {
public:
    // Starts the GUI and gives the root widget the GUI root window's handle.
    static void Init(const Camera& camera);
    static void ClearEvents();
    static void GrabEvents();
    static float MouseX();
    static float MouseY();
    // The next event of the pass that GrabEvents started, or none at the end.
    static std::optional<WidgetEvent> NextEvent();
};

}  // namespace host
