// One OIS input manager per render window.
#include "engine/gui/input_devices.h"

#include <OIS.h>
#include <OgreRenderWindow.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace gui {

InputDevices::InputDevices(Ogre::RenderWindow& window) : window_(window) {
    // Starts at 0 so the parameter is defined even if the window writes nothing; the native window
    // id goes to OIS as a decimal string.
    std::size_t handle = 0;
    window.getCustomAttribute("WINDOW", &handle);
    OIS::ParamList parameters{
        {"WINDOW", std::to_string(handle)},
        // Grabbing or hiding the pointer would take it away from the rest of the desktop.
        {"x11_keyboard_grab", "false"},
        {"x11_mouse_grab", "false"},
        {"x11_mouse_hide", "false"},
    };
    manager_ = OIS::InputManager::createInputSystem(parameters);
    // The true asks OIS for buffered devices, which deliver events as well as state.
    keyboard_ = static_cast<OIS::Keyboard*>(manager_->createInputObject(OIS::OISKeyboard, true));
    mouse_ = static_cast<OIS::Mouse*>(manager_->createInputObject(OIS::OISMouse, true));
}

// Destroys the objects in reverse order of creation and before the manager that created them.
InputDevices::~InputDevices() {
    manager_->destroyInputObject(mouse_);
    manager_->destroyInputObject(keyboard_);
    OIS::InputManager::destroyInputSystem(manager_);
}

void InputDevices::Capture() {
    const OIS::MouseState& mouse = mouse_->getMouseState();
    // OIS keeps these fields mutable for bounding the absolute position; setting them every
    // capture follows the window's current size.
    mouse.width = static_cast<int>(window_.getWidth());
    mouse.height = static_cast<int>(window_.getHeight());
    keyboard_->capture();
    mouse_->capture();
    // Each sink adds this capture's relative movement to what it already holds, so a reader that
    // takes nothing between captures of 3 and 4 pixels finds 7.
    for (PendingMotion* sink : sinks_) {
        sink->x += mouse.X.rel;
        sink->y += mouse.Y.rel;
    }
}

void InputDevices::AddMotionSink(PendingMotion* sink) {
    sinks_.push_back(sink);
}

void InputDevices::RemoveMotionSink(PendingMotion* sink) {
    // Removes every copy of the pointer; an unknown pointer leaves the list unchanged.
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

InputDevices& InputDevicesOf(Ogre::RenderWindow& window) {
    static std::map<Ogre::RenderWindow*, std::unique_ptr<InputDevices>> devices;
    // operator[] inserts an empty entry on first lookup; entries are keyed by window address and
    // are never removed.
    std::unique_ptr<InputDevices>& entry = devices[&window];
    if (!entry) entry = std::make_unique<InputDevices>(window);
    return *entry;
}

}  // namespace gui
