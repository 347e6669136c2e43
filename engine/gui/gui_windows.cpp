// Windows made by name under a parent, with the handlers that queue their events.
#include "engine/gui/gui_windows.h"

#include <CEGUI/CEGUI.h>

#include "engine/gui/event_queue.h"
#include "engine/gui/gui_system.h"
#include "platform/runtime_error.h"

namespace gui {

namespace {

template <GuiEventType Type>
bool QueueEvent(const CEGUI::EventArgs& arguments) {
    EventQueue().Push(static_cast<const CEGUI::WindowEventArgs&>(arguments).window, Type);
    return true;
}

CEGUI::Window* CreateChild(const char* type, const Placement& placement, const char* name, CEGUI::Window* parent) {
    GuiObjects& gui = RequireGui();
    if (name == nullptr) throw platform::RuntimeError(std::string("no name for the new ") + type);
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    if (parent == nullptr || !windows.isAlive(parent)) {
        throw platform::RuntimeError(std::string("the parent of \"") + name + "\" is not a GUI window");
    }
    if (gui.windowNames.contains(name)) {
        // Raised as the GUI's own error so that "CEGUI.log" shows it beside the GUI's other complaints.
        throw CEGUI::AlreadyExistsException(CEGUI::String("a GUI window named \"") + name +
                                            "\" already exists: every window needs a name of its own");
    }
    CEGUI::Window* window = windows.createWindow(type, name);
    try {
        parent->addChild(window);
    } catch (...) {
        windows.destroyWindow(window);
        throw;
    }
    window->setSize(CEGUI::USize(CEGUI::UDim(placement.width, 0), CEGUI::UDim(placement.height, 0)));
    window->setPosition(CEGUI::UVector2(CEGUI::UDim(placement.x, 0), CEGUI::UDim(placement.y, 0)));
    window->setText(name);
    gui.windowNames.insert(name);
    return window;
}

}  // namespace

CEGUI::Window* MakeWindow(const Placement& placement, const char* title, CEGUI::Window* parent) {
    CEGUI::Window* window = CreateChild("TaharezLook/FrameWindow", placement, title, parent);
    // The area events count the window's children as inside it, so moving onto a button of the
    // window is not a leave.
    window->subscribeEvent(CEGUI::Window::EventMouseEntersArea, &QueueEvent<kMouseEntered>);
    window->subscribeEvent(CEGUI::Window::EventMouseLeavesArea, &QueueEvent<kMouseLeft>);
    EventQueue().LowerFlag();
    return window;
}

CEGUI::Window* CreateButton(const Placement& placement, const char* caption, CEGUI::Window* parent) {
    CEGUI::Window* button = CreateChild("TaharezLook/Button", placement, caption, parent);
    button->subscribeEvent(CEGUI::PushButton::EventClicked, &QueueEvent<kButtonClicked>);
    return button;
}

}  // namespace gui
