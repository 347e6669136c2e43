// Buffered input: gathers a window's key and mouse events and hands them to listeners once a frame.
#pragma once

#include <OgreFrameListener.h>

#include <memory>
#include <variant>
#include <vector>

#include "engine/gui/input_events.h"
#include "engine/gui/input_reader.h"

namespace Ogre {
class RenderWindow;
}

namespace gui {

class EventProcessor : public Ogre::FrameListener, private InputEventSink {
public:
    EventProcessor();
    ~EventProcessor() override;
    EventProcessor(const EventProcessor&) = delete;
    EventProcessor& operator=(const EventProcessor&) = delete;

    // Opens the window's devices and starts gathering their events.
    void initialise(Ogre::RenderWindow& window);
    // With `registerListener`, the engine's root runs processEvents at the start of every frame.
    void startProcessingEvents(bool registerListener);

    void addKeyListener(KeyListener* listener) { keyListeners_.push_back(listener); }
    void addMouseListener(MouseListener* listener) { mouseListeners_.push_back(listener); }
    void addMouseMotionListener(MouseMotionListener* listener) { motionListeners_.push_back(listener); }

    // Reads the devices and dispatches every event gathered since the previous call, oldest first.
    void processEvents();

    InputReader& getInputReader() { return *reader_; }

    bool frameStarted(const Ogre::FrameEvent& event) override;

private:
    using Event = std::variant<KeyEvent, MouseEvent>;

    void Receive(const KeyEvent& event) override;
    void Receive(const MouseEvent& event) override;
    void Dispatch(KeyEvent& event);
    void Dispatch(MouseEvent& event);

    InputDevices* devices_ = nullptr;
    std::unique_ptr<InputReader> reader_;
    bool registered_ = false;
    std::vector<Event> gathered_;
    std::vector<Event> dispatching_;
    std::vector<KeyListener*> keyListeners_;
    std::vector<MouseListener*> mouseListeners_;
    std::vector<MouseMotionListener*> motionListeners_;
};

}  // namespace gui
