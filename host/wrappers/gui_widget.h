// GUI windows and buttons as host objects, and the root widget that stands for the GUI root window.
#pragma once

#include <cstdint>
#include <string>

#include "host/binding/host_globals.h"
#include "quillon.h"

namespace host {

class GuiWidget {
public:
    EngineHandle Handle() const { return handle_; }

    // The first widget made with this handle, or nullptr.
    static GuiWidget* Find(EngineHandle handle) {
        for (GuiWidget* widget : binding::Globals().widgets)
            if (widget->handle_ == handle) return widget;
        return nullptr;
    }

protected:
    explicit GuiWidget(EngineHandle handle) : handle_(handle) {}
    // Lists `widget` among every widget of the process, which keeps it until the process ends.
    template <class Widget>
    static Widget& Listed(Widget* widget) {
        binding::Globals().widgets.push_back(widget);
        return *widget;
    }

private:
    friend class Gui;
    friend GuiWidget& RootWidget();

    EngineHandle handle_;
};

// Positions and sizes are in pixels; the engine gets them as fractions of the display.
class Button : public GuiWidget {
public:
    static Button& Create(float x, float y, float width, float height, const std::string& caption,
                          const GuiWidget& parent);

private:
    using GuiWidget::GuiWidget;
};

class Window : public GuiWidget {
public:
    static Window& Create(float x, float y, float width, float height, const std::string& title,
                          const GuiWidget& parent);

private:
    using GuiWidget::GuiWidget;
};

// The widget of the GUI root window: made with handle 0 at start-up (or on first use), given the
// root window's handle by Gui::Init. Header-only, so that start-up can make it.
inline GuiWidget& RootWidget() {
    binding::HostGlobals& globals = binding::Globals();
    if (globals.rootWidget == nullptr) globals.rootWidget = &GuiWidget::Listed(new GuiWidget(0));
    return *globals.rootWidget;
}

}  // namespace host
