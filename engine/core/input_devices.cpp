// One OIS input manager per render window.
#include "engine/core/input_devices.h"

#include <OIS.h>
#include <OgreRenderWindow.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "recording/byte_stream.h"
#include "recording/session.h"

namespace core {

// Builds an OIS system on the window's native handle with a buffered keyboard and mouse. It
// registers itself as their event callback, so their events reach Note while a capture runs.
InputDevices::InputDevices(Ogre::RenderWindow& window) : window_(window) {
    std::size_t handle = 0;
    // The native handle is passed to OIS as a decimal string.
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
    // The devices are destroyed before the input system that made them.
    manager_->destroyInputObject(mouse_);
    manager_->destroyInputObject(keyboard_);
    OIS::InputManager::destroyInputSystem(manager_);
}

// On a replay the recorded capture takes the place of reading the devices, which are then not read
// at all. While recording, the capture actually used is written in the order in which a replay
// will take it. Either way the capture is dispatched through Pass.
void InputDevices::Capture() {
    DeviceCapture capture = recording::IsReplaying()
                                ? DecodeDeviceCapture(recording::Take(recording::RecordKind::Input))
                                : ReadDevices();
    if (recording::IsRecording()) recording::Write(recording::RecordKind::Input, EncodeDeviceCapture(capture));
    Pass(capture);
}

// The callbacks fill reading_ through Note during the two capture calls, so reading_ must be reset
// before those calls.
DeviceCapture InputDevices::ReadDevices() {
    const OIS::MouseState& mouse = mouse_->getMouseState();
    // These size fields are mutable in the OIS mouse state, so the const reference can still take
    // the window's current size before capturing.
    mouse.width = static_cast<int>(window_.getWidth());
    mouse.height = static_cast<int>(window_.getHeight());
    reading_ = DeviceCapture{};
    keyboard_->capture();
    mouse_->capture();
    keyboard_->copyKeyStates(reading_.keys.data());
    reading_.buttons = mouse.buttons;
    reading_.relX = mouse.X.rel;
    reading_.relY = mouse.Y.rel;
    return std::move(reading_);
}

// Key events pass no state and keep zero movement and buttons. Mouse events copy the movement so
// far in this capture and the buttons that OIS reports at that event.
void InputDevices::Note(DeviceEvent::Kind kind, int code, unsigned int text, const OIS::MouseState* state) {
    DeviceEvent event{kind, code, text};
    if (state != nullptr) {
        event.relX = state->X.rel;
        event.relY = state->Y.rel;
        event.buttons = state->buttons;
    }
    reading_.events.push_back(event);
}

void InputDevices::Pass(const DeviceCapture& capture) {
    // The events' movement adds up within one capture, so what has already been passed starts
    // again at zero for each capture.
    passedMotion_ = PendingMotion{};
    for (const DeviceEvent& event : capture.events) Pass(event);
    // Motion sinks get the capture's whole movement after all its events, added to whatever the
    // sinks already hold.
    for (PendingMotion* sink : motionSinks_) {
        sink->x += capture.relX;
        sink->y += capture.relY;
    }
    last_ = capture;
}

// A release broadcasts Released and then Clicked. Before a press or release, any movement not yet
// passed goes out with the buttons held before that event.
void InputDevices::Pass(const DeviceEvent& event) {
    switch (event.kind) {
        case DeviceEvent::Kind::KeyPressed:
            Broadcast(KeyEvent(KeyEvent::Kind::Pressed, event.code, event.text));
            break;
        case DeviceEvent::Kind::KeyReleased:
            Broadcast(KeyEvent(KeyEvent::Kind::Released, event.code, event.text));
            Broadcast(KeyEvent(KeyEvent::Kind::Clicked, event.code, event.text));
            break;
        case DeviceEvent::Kind::MouseMoved:
            PassMotionUpTo(event, event.buttons);
            break;
        case DeviceEvent::Kind::MousePressed:
            // For example, a press of button 0 reported with buttons 1 clears the bit to 0, so the
            // movement just before it is Moved and not Dragged.
            PassMotionUpTo(event, event.buttons & ~(1 << event.code));
            Broadcast(MouseEvent(MouseEvent::Kind::Pressed, ButtonIdentifier(event.code), 0, 0));
            break;
        case DeviceEvent::Kind::MouseReleased:
            // A release reports the button already up, so its bit is set again for the movement
            // that came before it.
            PassMotionUpTo(event, event.buttons | (1 << event.code));
            Broadcast(MouseEvent(MouseEvent::Kind::Released, ButtonIdentifier(event.code), 0, 0));
            Broadcast(MouseEvent(MouseEvent::Kind::Clicked, ButtonIdentifier(event.code), 0, 0));
            break;
    }
}

// Sinks are raw pointers that their owner must remove before destroying them. The same sink can be
// added twice, and removal erases every copy.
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

// Captures first so that events earlier than the query are dispatched. On a replay the recorded
// position is returned; otherwise X is asked for the pointer, and the answer is recorded while
// recording.
PointerPosition InputDevices::SettledPointer() {
    Capture();
    PointerPosition position;
    if (recording::IsReplaying()) {
        recording::ByteReader recorded(recording::Take(recording::RecordKind::Pointer));
        position.x = recorded.I32("the pointer's x");
        position.y = recorded.I32("the pointer's y");
        return position;
    }
    Display* display = nullptr;
    ::Window handle = 0;
    window_.getCustomAttribute("XDISPLAY", &display);
    window_.getCustomAttribute("WINDOW", &handle);
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0;
    unsigned int modifiers = 0;
    // The window-relative coordinates are written straight into position.
    XQueryPointer(display, handle, &root, &child, &rootX, &rootY, &position.x, &position.y, &modifiers);
    if (recording::IsRecording()) {
        recording::Write(recording::RecordKind::Pointer, recording::ByteWriter().I32(position.x).I32(position.y).Written());
    }
    return position;
}

template <class Event>
void InputDevices::Broadcast(const Event& event) {
    for (InputEventSink* sink : eventSinks_) sink->Receive(event);
}

void InputDevices::PassMotionUpTo(const DeviceEvent& event, int heldButtons) {
    // For example, relX 12 after a passed 5 gives dx 7, and a 700-pixel-wide window turns that
    // into 0.01.
    int dx = event.relX - passedMotion_.x;
    int dy = event.relY - passedMotion_.y;
    // Nothing is sent for zero movement, so a press at the same spot as the last passed position
    // sends no motion event.
    if (dx == 0 && dy == 0) return;
    passedMotion_ = PendingMotion{event.relX, event.relY};
    auto kind = heldButtons != 0 ? MouseEvent::Kind::Dragged : MouseEvent::Kind::Moved;
    // Movement travels as a fraction of the window, as the engine's listeners have always had it.
    Broadcast(MouseEvent(kind, 0, static_cast<float>(dx) / static_cast<float>(window_.getWidth()),
                         static_cast<float>(dy) / static_cast<float>(window_.getHeight())));
}

// Each callback only records its event. Dispatch happens later in Pass, so live and replayed
// captures reach the sinks by the same path.
bool InputDevices::keyPressed(const OIS::KeyEvent& event) {
    Note(DeviceEvent::Kind::KeyPressed, event.key, event.text, nullptr);
    return true;
}

bool InputDevices::keyReleased(const OIS::KeyEvent& event) {
    Note(DeviceEvent::Kind::KeyReleased, event.key, event.text, nullptr);
    return true;
}

bool InputDevices::mouseMoved(const OIS::MouseEvent& event) {
    Note(DeviceEvent::Kind::MouseMoved, 0, 0, &event.state);
    return true;
}

bool InputDevices::mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button) {
    Note(DeviceEvent::Kind::MousePressed, button, 0, &event.state);
    return true;
}

bool InputDevices::mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button) {
    Note(DeviceEvent::Kind::MouseReleased, button, 0, &event.state);
    return true;
}

InputDevices& InputDevicesOf(Ogre::RenderWindow& window) {
    // Never torn down, like every engine object: at exit the window may already be gone, and the
    // devices' X requests on it would end the process with an X error.
    static auto* devices = new std::map<Ogre::RenderWindow*, std::unique_ptr<InputDevices>>();
    // There is one InputDevices per window address, made on the first request and then shared by
    // every caller for that window.
    std::unique_ptr<InputDevices>& entry = (*devices)[&window];
    if (!entry) entry = std::make_unique<InputDevices>(window);
    return *entry;
}

}  // namespace core
