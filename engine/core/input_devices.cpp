// One OIS input manager per render window.
#include "engine/core/input_devices.h"

#include <OIS.h>
#include <OgreRenderWindow.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace core {

InputDevices::InputDevices(Ogre::RenderWindow& window) : window_(window) {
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
    keyboard_ = static_cast<OIS::Keyboard*>(manager_->createInputObject(OIS::OISKeyboard, true));
    mouse_ = static_cast<OIS::Mouse*>(manager_->createInputObject(OIS::OISMouse, true));
    keyboard_->setEventCallback(this);
    mouse_->setEventCallback(this);
    // The devices ask X for their events in requests that wait in the output buffer until the first
    // read; without a read now, keys pressed before the first capture would never arrive.
    Capture();
}

InputDevices::~InputDevices() {
    manager_->destroyInputObject(mouse_);
    manager_->destroyInputObject(keyboard_);
    OIS::InputManager::destroyInputSystem(manager_);
}

void InputDevices::Capture() {
    const OIS::MouseState& mouse = mouse_->getMouseState();
    mouse.width = static_cast<int>(window_.getWidth());
    mouse.height = static_cast<int>(window_.getHeight());
    passedMotion_ = PendingMotion{};
    keyboard_->capture();
    mouse_->capture();
    for (PendingMotion* sink : motionSinks_) {
        sink->x += mouse.X.rel;
        sink->y += mouse.Y.rel;
    }
}

void InputDevices::AddMotionSink(PendingMotion* sink) {
    motionSinks_.push_back(sink);
}

void InputDevices::RemoveMotionSink(PendingMotion* sink) {
    motionSinks_.erase(std::remove(motionSinks_.begin(), motionSinks_.end(), sink), motionSinks_.end());
}

void InputDevices::AddEventSink(InputEventSink* sink) {
    eventSinks_.push_back(sink);
}

void InputDevices::RemoveEventSink(InputEventSink* sink) {
    eventSinks_.erase(std::remove(eventSinks_.begin(), eventSinks_.end(), sink), eventSinks_.end());
}

PointerPosition InputDevices::SettledPointer() {
    Capture();
    Display* display = nullptr;
    ::Window handle = 0;
    window_.getCustomAttribute("XDISPLAY", &display);
    window_.getCustomAttribute("WINDOW", &handle);
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0;
    PointerPosition position;
    unsigned int modifiers = 0;
    XQueryPointer(display, handle, &root, &child, &rootX, &rootY, &position.x, &position.y, &modifiers);
    return position;
}

template <class Event>
void InputDevices::Broadcast(const Event& event) {
    for (InputEventSink* sink : eventSinks_) sink->Receive(event);
}

void InputDevices::PassMotionUpTo(const OIS::MouseState& state, int heldButtons) {
    int dx = state.X.rel - passedMotion_.x;
    int dy = state.Y.rel - passedMotion_.y;
    if (dx == 0 && dy == 0) return;
    passedMotion_ = PendingMotion{state.X.rel, state.Y.rel};
    auto kind = heldButtons != 0 ? MouseEvent::Kind::Dragged : MouseEvent::Kind::Moved;
    // Movement travels as a fraction of the window, as the engine's listeners have always had it.
    Broadcast(MouseEvent(kind, 0, static_cast<float>(dx) / static_cast<float>(window_.getWidth()),
                         static_cast<float>(dy) / static_cast<float>(window_.getHeight())));
}

bool InputDevices::keyPressed(const OIS::KeyEvent& event) {
    Broadcast(KeyEvent(KeyEvent::Kind::Pressed, event.key, event.text));
    return true;
}

bool InputDevices::keyReleased(const OIS::KeyEvent& event) {
    Broadcast(KeyEvent(KeyEvent::Kind::Released, event.key, event.text));
    Broadcast(KeyEvent(KeyEvent::Kind::Clicked, event.key, event.text));
    return true;
}

bool InputDevices::mouseMoved(const OIS::MouseEvent& event) {
    PassMotionUpTo(event.state, event.state.buttons);
    return true;
}

bool InputDevices::mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button) {
    PassMotionUpTo(event.state, event.state.buttons & ~(1 << button));
    Broadcast(MouseEvent(MouseEvent::Kind::Pressed, ButtonIdentifier(button), 0, 0));
    return true;
}

bool InputDevices::mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button) {
    PassMotionUpTo(event.state, event.state.buttons | (1 << button));
    Broadcast(MouseEvent(MouseEvent::Kind::Released, ButtonIdentifier(button), 0, 0));
    Broadcast(MouseEvent(MouseEvent::Kind::Clicked, ButtonIdentifier(button), 0, 0));
    return true;
}

InputDevices& InputDevicesOf(Ogre::RenderWindow& window) {
    // Never torn down, like every engine object: at exit the window may already be gone, and the
    // devices' X requests on it would end the process with an X error.
    static auto* devices = new std::map<Ogre::RenderWindow*, std::unique_ptr<InputDevices>>();
    std::unique_ptr<InputDevices>& entry = (*devices)[&window];
    if (!entry) entry = std::make_unique<InputDevices>(window);
    return *entry;
}

}  // namespace core
