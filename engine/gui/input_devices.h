// The keyboard and mouse of a render window, shared by every reader of that window.
//
// X11 lets only one client select button presses on a window, so a window has exactly one input
// manager with one keyboard and one mouse. Readers take snapshots of them; the mouse's movement is
// handed to every reader so that each one sees all motion since its own previous capture.
#pragma once

#include <vector>

namespace Ogre {
class RenderWindow;
}
namespace OIS {
class InputManager;
class Keyboard;
class Mouse;
}  // namespace OIS

namespace gui {

// Movement gathered for one reader since it last took it.
struct PendingMotion {
    int x = 0;
    int y = 0;
};

class InputDevices {
public:
    explicit InputDevices(Ogre::RenderWindow& window);
    ~InputDevices();
    InputDevices(const InputDevices&) = delete;
    InputDevices& operator=(const InputDevices&) = delete;

    // Reads the devices' current state and adds the mouse movement to every reader's pending motion.
    void Capture();

    void AddMotionSink(PendingMotion* sink);
    void RemoveMotionSink(PendingMotion* sink);

    OIS::Keyboard& Keyboard() const { return *keyboard_; }
    OIS::Mouse& Mouse() const { return *mouse_; }
    Ogre::RenderWindow& Window() const { return window_; }

private:
    Ogre::RenderWindow& window_;
    OIS::InputManager* manager_ = nullptr;
    OIS::Keyboard* keyboard_ = nullptr;
    OIS::Mouse* mouse_ = nullptr;
    std::vector<PendingMotion*> sinks_;
};

// The devices of `window`, opened on first use.
InputDevices& InputDevicesOf(Ogre::RenderWindow& window);

}  // namespace gui
