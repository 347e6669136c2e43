// GUI operations through the binding slots.
#include "host/wrappers/gui.h"

#include "host/binding/engine_binding.h"
#include "host/scene/camera.h"
#include "host/wrappers/gui_widget.h"

namespace host {

void Gui::Init(const Camera& camera) {
    binding::Engine().InitGui(camera.LiveHandle());
    // RootWidget makes the root if needed, then takes the engine's root handle, so events on the
    // root window find it through GuiWidget::Find.
    RootWidget().handle_ = binding::Engine().GuiRoot();
}

void Gui::ClearEvents() { binding::Engine().ClearEvents(); }
void Gui::GrabEvents() { binding::Engine().GrabEvents(); }
float Gui::MouseX() { return binding::Engine().GuiX(); }
float Gui::MouseY() { return binding::Engine().GuiY(); }

std::optional<WidgetEvent> Gui::NextEvent() {
    EngineHandle event = binding::Engine().NextEvent();
    // A zero event handle marks the end of the pass.
    if (event == 0) return std::nullopt;
    // Find scans the widget list, so an id that no host widget carries gives a null widget.
    GuiWidget* widget = GuiWidget::Find(binding::Engine().EventId(event));
    return WidgetEvent{widget, binding::Engine().EventType(event)};
}

}  // namespace host
