// Buffered input: gathers a window's key and mouse events and hands them to listeners once a frame.
#pragma once

#include <OgreFrameListener.h>

#include <memory>
#include <variant>
#include <vector>

#include "engine/core/input_events.h"
#include "engine/core/input_reader.h"

namespace Ogre {
class RenderWindow;
}

namespace gui {

class EventProcessor : public Ogre::FrameListener, private core::InputEventSink {
public:
    EventProcessor();
    ~EventProcessor() override;
    EventProcessor(const EventProcessor&) = delete;
    EventProcessor& operator=(const EventProcessor&) = delete;

    // Opens the window's devices and starts gathering their events.
    void initialise(Ogre::RenderWindow& window);
    // With `registerListener`, the engine's root runs processEvents at the start of every frame.
    void startProcessingEvents(bool registerListener);

    void addKeyListener(core::KeyListener* listener) { keyListeners_.push_back(listener); }
    void addMouseListener(core::MouseListener* listener) { mouseListeners_.push_back(listener); }
    void addMouseMotionListener(core::MouseMotionListener* listener) { motionListeners_.push_back(listener); }

    // Reads the devices and dispatches every event gathered since the previous call, oldest first.
    void processEvents();

    core::InputReader& getInputReader() { return *reader_; }

    bool frameStarted(const Ogre::FrameEvent& event) override;

private:
    using Event = std::variant<core::KeyEvent, core::MouseEvent>;

    void Receive(const core::KeyEvent& event) override;
    void Receive(const core::MouseEvent& event) override;
    void Dispatch(core::KeyEvent& event);
    void Dispatch(core::MouseEvent& event);

    core::InputDevices* devices_ = nullptr;
    std::unique_ptr<core::InputReader> reader_;
    bool registered_ = false;
    std::vector<Event> gathered_;
    std::vector<Event> dispatching_;
    std::vector<core::KeyListener*> keyListeners_;
    std::vector<core::MouseListener*> mouseListeners_;
    std::vector<core::MouseMotionListener*> motionListeners_;
};

}  // namespace gui
