// Events are gathered whenever anyone reads the devices and dispatched only here, inside the frame.
#include "engine/gui/event_processor.h"

#include <OgreRoot.h>

#include "platform/runtime_error.h"

namespace gui {

EventProcessor::EventProcessor() = default;

// Undoes only what was done: the root listener is removed only if startProcessingEvents registered
// it, and the sink only if initialise ran, so destroying a processor that was never initialised
// touches neither.
EventProcessor::~EventProcessor() {
    if (registered_) Ogre::Root::getSingleton().removeFrameListener(this);
    if (devices_ != nullptr) devices_->RemoveEventSink(this);
}

void EventProcessor::initialise(Ogre::RenderWindow& window) {
    // A second initialise would add this processor as a sink twice and replace the reader, so it
    // throws instead.
    if (devices_ != nullptr) throw platform::RuntimeError("the event processor is already initialised");
    devices_ = &core::InputDevicesOf(window);
    // The reader works on the same devices that deliver events to Receive, so capturing through it
    // is what fills gathered_.
    reader_ = std::make_unique<core::InputReader>(*devices_);
    devices_->AddEventSink(this);
}

void EventProcessor::startProcessingEvents(bool registerListener) {
    // registered_ keeps the root from getting this listener twice; with false nothing happens, and
    // processEvents must be called by hand.
    if (registerListener && !registered_) {
        Ogre::Root::getSingleton().addFrameListener(this);
        registered_ = true;
    }
}

void EventProcessor::processEvents() {
    reader_->Capture();
    // A listener may read the devices again; what that gathers waits for the next frame.
    dispatching_.swap(gathered_);
    // Receive appends, so events run oldest first.
    for (Event& event : dispatching_) {
        std::visit([this](auto& typed) { Dispatch(typed); }, event);
    }
    // Leaves dispatching_ empty, so the next swap hands gathered_ an empty vector to fill.
    dispatching_.clear();
}

bool EventProcessor::frameStarted(const Ogre::FrameEvent&) {
    processEvents();
    // Always true: this listener never stops the frames.
    return true;
}

void EventProcessor::Receive(const core::KeyEvent& event) {
    gathered_.emplace_back(event);
}

void EventProcessor::Receive(const core::MouseEvent& event) {
    gathered_.emplace_back(event);
}

void EventProcessor::Dispatch(core::KeyEvent& event) {
    for (core::KeyListener* listener : keyListeners_) {
        // Listeners run in the order they were added; once one consumes the event, none of the
        // later ones see it.
        if (event.isConsumed()) return;
        switch (event.kind()) {
            case core::KeyEvent::Kind::Pressed: listener->keyPressed(event); break;
            case core::KeyEvent::Kind::Released: listener->keyReleased(event); break;
            case core::KeyEvent::Kind::Clicked: listener->keyClicked(event); break;
        }
    }
}

void EventProcessor::Dispatch(core::MouseEvent& event) {
    using Kind = core::MouseEvent::Kind;
    // Moves and drags go only to motion listeners; every other mouse kind goes only to mouse
    // listeners.
    if (event.kind() == Kind::Moved || event.kind() == Kind::Dragged) {
        for (core::MouseMotionListener* listener : motionListeners_) {
            if (event.isConsumed()) return;
            if (event.kind() == Kind::Moved) listener->mouseMoved(event);
            else listener->mouseDragged(event);
        }
        return;
    }
    for (core::MouseListener* listener : mouseListeners_) {
        if (event.isConsumed()) return;
        switch (event.kind()) {
            case Kind::Pressed: listener->mousePressed(event); break;
            case Kind::Released: listener->mouseReleased(event); break;
            // Any kind other than Pressed and Released that reaches this point, the motion kinds
            // having returned above, is handled as a click.
            default: listener->mouseClicked(event); break;
        }
    }
}

}  // namespace gui
