// Exports of the GUI windows, buttons and the event queue.
#include <OgreCamera.h>

#include "engine/exports/boundary.h"
#include "engine/exports/handles.h"
#include "engine/gui/event_queue.h"
#include "engine/gui/gui_system.h"
#include "engine/gui/gui_windows.h"
#include "platform/runtime_error.h"
#include "quillon.h"

using exports::Guarded;
using exports::HandleOf;
using exports::ObjectOf;

namespace {

const gui::GuiEvent& RequireEvent(EngineHandle event) {
    if (event == 0) throw platform::RuntimeError("no event: NextEvent answered 0 at the end of the queue");
    return *ObjectOf<const gui::GuiEvent>(event);
}

}  // namespace

int32_t InitGui(EngineHandle camera) {
    return Guarded("InitGui", [=] { return gui::StartGui(ObjectOf<Ogre::Camera>(camera)); });
}

EngineHandle GuiRoot(void) {
    return Guarded("GuiRoot", [] { return HandleOf(gui::RequireGui().rootWindow); });
}

float GuiX(void) {
    return Guarded("GuiX", [] { return gui::CursorX(); });
}

float GuiY(void) {
    return Guarded("GuiY", [] { return gui::CursorY(); });
}

EngineHandle MakeWindow(float x, float y, float width, float height, const char* title, EngineHandle parent) {
    return Guarded("MakeWindow", [=] {
        return HandleOf(gui::MakeWindow({x, y, width, height}, title, ObjectOf<CEGUI::Window>(parent)));
    });
}

EngineHandle CreateButton(float x, float y, float width, float height, const char* caption, EngineHandle parent) {
    return Guarded("CreateButton", [=] {
        return HandleOf(gui::CreateButton({x, y, width, height}, caption, ObjectOf<CEGUI::Window>(parent)));
    });
}

int32_t CheckEvent(void) {
    return gui::EventQueue().CheckFlag() ? 1 : 0;
}

void GrabEvents(void) {
    gui::EventQueue().Grab();
}

EngineHandle NextEvent(void) {
    return HandleOf(gui::EventQueue().Next());
}

EngineHandle EventId(EngineHandle event) {
    return Guarded("EventId", [=] { return HandleOf(RequireEvent(event).window); });
}

int32_t EventType(EngineHandle event) {
    return Guarded("EventType", [=] { return RequireEvent(event).type; });
}

void ClearEvents(void) {
    gui::EventQueue().Clear();
}
