// A frame listener with its own input path: buffered events through an event processor, or a reader
// of its own captured every frame. It also stops the frames once its window has been closed.
#pragma once

#include <OgreFrameListener.h>

#include <memory>

#include "engine/gui/event_processor.h"
#include "engine/core/input_events.h"
#include "engine/core/input_reader.h"

namespace Ogre {
class Camera;
class RenderWindow;
}  // namespace Ogre

namespace gui {

class InputListener : public Ogre::FrameListener, public core::KeyListener {
public:
    // The camera is not used; listeners that move one take it from here.
    InputListener(Ogre::RenderWindow& window, Ogre::Camera* camera, bool bufferedKeys, bool bufferedMouse);
    ~InputListener() override;
    InputListener(const InputListener&) = delete;
    InputListener& operator=(const InputListener&) = delete;

    // false once the window is closed, which makes the running frame answer -1.
    bool frameStarted(const Ogre::FrameEvent& event) override;
    bool frameEnded(const Ogre::FrameEvent& event) override;

    void keyClicked(core::KeyEvent&) override {}
    void keyPressed(core::KeyEvent&) override {}
    void keyReleased(core::KeyEvent&) override {}

protected:
    bool BufferedInput() const { return bufferedKeys_ || bufferedMouse_; }
    // Only with buffered input.
    EventProcessor& Processor() { return *eventProcessor_; }

private:
    Ogre::RenderWindow& window_;
    bool bufferedKeys_;
    bool bufferedMouse_;
    std::unique_ptr<EventProcessor> eventProcessor_;
    std::unique_ptr<core::InputReader> ownReader_;
    core::InputReader* inputReader_ = nullptr;
};

}  // namespace gui
