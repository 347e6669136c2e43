// The keyboard and mouse of a render window, shared by every reader of that window.
//
// X11 lets only one client select button presses on a window, so a window has exactly one input
// manager with one keyboard and one mouse. Readers take snapshots of them; the mouse's movement is
// handed to every reader so that each one sees all motion since its own previous capture, and every
// key and button event is handed to every event sink, whoever reads the devices.
#pragma once

#include <OISKeyboard.h>
#include <OISMouse.h>

#include <array>
#include <vector>

#include "engine/core/device_capture.h"
#include "engine/core/input_events.h"

namespace Ogre {
class RenderWindow;
}
namespace OIS {
class InputManager;
}

namespace core {

// Movement gathered for one reader since it last took it.
struct PendingMotion {
    int x = 0;
    int y = 0;
};

struct PointerPosition {
    int x = 0;
    int y = 0;
};

class InputDevices : private OIS::KeyListener, private OIS::MouseListener {
public:
    explicit InputDevices(Ogre::RenderWindow& window);
    ~InputDevices() override;
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;

    // Reads the devices' current state, adds the mouse movement to every reader's pending motion
    // and hands each key and button event to every event sink. A recording keeps what was read; a
    // replay reads the recorded capture instead of the devices.
    void Capture();

    void AddMotionSink(PendingMotion* sink);
    void RemoveMotionSink(PendingMotion* sink);
    void AddEventSink(InputEventSink* sink);
    void RemoveEventSink(InputEventSink* sink);

    // Where the system pointer is in the window now. Reads the events still waiting first, so that
    // the movement reported from here on starts at the position returned.
    PointerPosition SettledPointer();

    // The keys held (non-zero by scan code) and the mouse buttons held (bit n for button n) at the last capture.
    const std::array<char, 256>& KeyStates() const { return last_.keys; }
    int Buttons() const { return last_.buttons; }
    Ogre::RenderWindow& Window() const { return window_; }

private:
    bool keyPressed(const OIS::KeyEvent& event) override;
    bool keyReleased(const OIS::KeyEvent& event) override;
    bool mouseMoved(const OIS::MouseEvent& event) override;
    bool mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;
    bool mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;

    // Reads the devices themselves; their callbacks above note each event in `reading_`.
    DeviceCapture ReadDevices();
    void Note(DeviceEvent::Kind kind, int code, unsigned int text, const OIS::MouseState* state);
    // Passes one capture on: its events to the sinks, its movement to the readers.
    void Pass(const DeviceCapture& capture);
    void Pass(const DeviceEvent& event);

    // The device reports a capture's movement in one piece after its button events; the part that
    // came before a button event is passed on ahead of it, so that a click lands where it was made.
    // `heldButtons` are the buttons that were down while the pointer moved.
    void PassMotionUpTo(const DeviceEvent& event, int heldButtons);
    template <class Event>
    void Broadcast(const Event& event);

    Ogre::RenderWindow& window_;
    OIS::InputManager* manager_ = nullptr;
    OIS::Keyboard* keyboard_ = nullptr;
    OIS::Mouse* mouse_ = nullptr;
    std::vector<PendingMotion*> motionSinks_;
    std::vector<InputEventSink*> eventSinks_;
    // Movement of the running capture already passed on to the event sinks.
    PendingMotion passedMotion_;
    DeviceCapture reading_;
    DeviceCapture last_;
};

// The devices of `window`, opened on first use.
InputDevices& InputDevicesOf(Ogre::RenderWindow& window);

}  // namespace core
