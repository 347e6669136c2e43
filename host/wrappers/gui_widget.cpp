// Buttons and windows, placed in pixels and made in display fractions.
#include "host/wrappers/gui_widget.h"

#include "host/binding/engine_binding.h"

namespace host {

namespace {

using MakeWidget = EngineHandle (*)(float, float, float, float, const char*, EngineHandle);

// Pixels become fractions of the display, read anew on each call: on an 800 by 600 display, x =
// 200 gives 0.25 and a height of 300 gives 0.5.
EngineHandle MakeInFractions(MakeWidget make, float x, float y, float width, float height, const std::string& text,
                             const GuiWidget& parent) {
    float displayWidth = static_cast<float>(binding::Engine().DisplayWidth());
    float displayHeight = static_cast<float>(binding::Engine().DisplayHeight());
    return make(x / displayWidth, y / displayHeight, width / displayWidth, height / displayHeight, text.c_str(),
                parent.Handle());
}

}  // namespace

Button& Button::Create(float x, float y, float width, float height, const std::string& caption,
                       const GuiWidget& parent) {
    // The engine's button maker is passed as the MakeWidget function, so buttons and windows share
    // one conversion.
    EngineHandle handle = MakeInFractions(binding::Engine().CreateButton, x, y, width, height, caption, parent);
    // Listed keeps the button in the process-wide widget list, so the returned reference lasts
    // until the process ends.
    return Listed(new Button(handle));
}

Window& Window::Create(float x, float y, float width, float height, const std::string& title, const GuiWidget& parent) {
    // The same path as buttons, with the title as the text.
    EngineHandle handle = MakeInFractions(binding::Engine().MakeWindow, x, y, width, height, title, parent);
    return Listed(new Window(handle));
}

}  // namespace host
