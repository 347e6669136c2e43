// The queue of GUI events that the host walks once a frame, newest first, and the event flag.
#pragma once

#include <cstdint>
#include <list>

namespace CEGUI {
class Window;
}

namespace gui {

enum GuiEventType : std::int32_t {
    kMouseEntered = 1,
    kMouseLeft = 2,
    kButtonClicked = 3,
};

// The record a host holds by address between NextEvent and ClearEvents.
struct GuiEvent {
    CEGUI::Window* window;
    std::int32_t type;
};

class GuiEventQueue {
public:
    // Puts the event in front of every queued one and raises the event flag.
    void Push(CEGUI::Window* window, GuiEventType type);
    // Puts the read cursor before the newest event.
    void Grab();
    // The event after the read cursor, or null at the end; the cursor stays at the end until the
    // next Grab.
    const GuiEvent* Next();
    // Releases every event; the cursor is at the end until the next Grab.
    void Clear();

    template <class Visit>
    void ForEachEvent(Visit visit) const {
        for (const GuiEvent& event : events_) visit(event);
    }

    // 1 when the flag was raised since the last call (and lowers it), else 0.
    bool CheckFlag();
    void LowerFlag() { flag_ = false; }

private:
    enum class Cursor { AtEnd, BeforeNewest, OnEvent };

    // std::list keeps every record at its address while others come and go.
    std::list<GuiEvent> events_;
    Cursor cursor_ = Cursor::AtEnd;
    std::list<GuiEvent>::iterator current_;
    bool flag_ = false;
};

// The one queue of the process, empty until the GUI reports something.
GuiEventQueue& EventQueue();

}  // namespace gui
