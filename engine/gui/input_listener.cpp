// The input path of a frame listener and the closed-window stop.
#include "engine/gui/input_listener.h"

#include <OgreRenderWindow.h>

namespace gui {

InputListener::InputListener(Ogre::RenderWindow& window, Ogre::Camera*, bool bufferedKeys, bool bufferedMouse)
    : window_(window), bufferedKeys_(bufferedKeys), bufferedMouse_(bufferedMouse) {
    // Either flag alone is enough to pick the buffered path.
    if (BufferedInput()) {
        eventProcessor_ = std::make_unique<EventProcessor>();
        eventProcessor_->initialise(window);
        eventProcessor_->startProcessingEvents(true);
        eventProcessor_->addKeyListener(this);
        // The processor owns this reader and captures it in its own processEvents each frame.
        inputReader_ = &eventProcessor_->getInputReader();
    } else {
        // The unbuffered path owns its reader and captures it itself in frameStarted.
        ownReader_ = std::make_unique<core::InputReader>(core::InputDevicesOf(window));
        inputReader_ = ownReader_.get();
    }
}

InputListener::~InputListener() = default;

bool InputListener::frameStarted(const Ogre::FrameEvent&) {
    // A closed window ends the frames before any capture is attempted.
    if (window_.isClosed()) return false;
    // Buffered readers are skipped here, since the event processor captures them.
    if (!BufferedInput()) inputReader_->Capture();
    return true;
}

bool InputListener::frameEnded(const Ogre::FrameEvent&) {
    return true;
}

}  // namespace gui
