// Exports of the GUI windows, buttons and the event queue.
#include <cmath>
#include <string>

#include "engine/exports/door.h"
#include "engine/exports/live_objects.h"
#include "engine/exports/numbers.h"
#include "engine/gui/event_queue.h"
#include "engine/gui/gui_system.h"
#include "engine/gui/gui_windows.h"
#include "platform/number_list.h"
#include "platform/runtime_error.h"
#include "quillon.h"

using exports::Guarded;

namespace {

// The GUI lays a window out in pixels of its parent; a window a million parents tall overruns its
// drawing code's fixed buffers and ends the process, so placements stay within a thousand parents.
constexpr float kLargestPlacement = 1000.0f;

gui::Placement PlacementOf(float x, float y, float width, float height) {
    exports::RequireFinite("placement", {x, y, width, height});
    for (float value : {x, y, width, height}) {
        if (std::fabs(value) > kLargestPlacement) {
            throw platform::RuntimeError("the placement (" + platform::NumberList({x, y, width, height}) +
                                         ") reaches beyond 1000 times the parent's size; the call changes nothing");
        }
    }
    return gui::Placement{x, y, width, height};
}

}  // namespace

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

int32_t InitGui(EngineHandle camera) {
    return Guarded(__func__, [=] { return gui::StartGui(exports::CameraOrNone(camera)); });
}

EngineHandle GuiRoot(void) {
    return Guarded(__func__, [] { return exports::GiveOutWindow(gui::RequireGui().rootWindow); });
}

float GuiX(void) {
    return Guarded(__func__, [] { return gui::CursorX(); });
}

float GuiY(void) {
    return Guarded(__func__, [] { return gui::CursorY(); });
}

EngineHandle MakeWindow(float x, float y, float width, float height, const char* title, EngineHandle parent) {
    return Guarded(__func__, [=] {
        gui::Placement placement = PlacementOf(x, y, width, height);
        return exports::GiveOutWindow(gui::MakeWindow(placement, title, exports::GuiParentOrNone(parent)));
    });
}

EngineHandle CreateButton(float x, float y, float width, float height, const char* caption, EngineHandle parent) {
    return Guarded(__func__, [=] {
        gui::Placement placement = PlacementOf(x, y, width, height);
        return exports::GiveOutButton(gui::CreateButton(placement, caption, exports::GuiParentOrNone(parent)));
    });
}

int32_t CheckEvent(void) {
    return gui::EventQueue().CheckFlag() ? 1 : 0;
}

void GrabEvents(void) {
    gui::EventQueue().Grab();
}

EngineHandle NextEvent(void) {
    return Guarded(__func__, [] { return exports::GiveOut(gui::EventQueue().Next()); });
}

EngineHandle EventId(EngineHandle event) {
    // Windows die only with the GUI: an event outliving its window names none.
    return Guarded(__func__, [=] { return exports::HandleOfLive(exports::EventOf(event).window); });
}

int32_t EventType(EngineHandle event) {
    return Guarded(__func__, [=] { return exports::EventOf(event).type; });
}

void ClearEvents(void) {
    Guarded(__func__, [] {
        gui::GuiEventQueue& queue = gui::EventQueue();
        queue.ForEachEvent([](const gui::GuiEvent& event) { exports::Forget(&event); });
        queue.Clear();
    });
}

}  // namespace exported
