// Newest-first event queue with a read cursor that new events never disturb.
#include "engine/gui/event_queue.h"

namespace gui {

void GuiEventQueue::Push(CEGUI::Window* window, GuiEventType type) {
    // An event pushed during a walk lands in front of current_, so Next reaches it only after the
    // next Grab; list insertion leaves current_ valid.
    events_.push_front(GuiEvent{window, type});
    flag_ = true;
}

void GuiEventQueue::Grab() {
    cursor_ = Cursor::BeforeNewest;
}

const GuiEvent* GuiEventQueue::Next() {
    switch (cursor_) {
        case Cursor::AtEnd: return nullptr;
        case Cursor::BeforeNewest: current_ = events_.begin(); break;
        case Cursor::OnEvent: ++current_; break;
    }
    // On an empty queue the first Next already ends here.
    if (current_ == events_.end()) {
        cursor_ = Cursor::AtEnd;
        return nullptr;
    }
    cursor_ = Cursor::OnEvent;
    return &*current_;
}

void GuiEventQueue::Clear() {
    events_.clear();
    // current_ pointed into the cleared list, so the cursor must leave OnEvent.
    cursor_ = Cursor::AtEnd;
}

bool GuiEventQueue::CheckFlag() {
    // Reading also lowers the flag, so two raises between calls report once.
    bool raised = flag_;
    flag_ = false;
    return raised;
}

GuiEventQueue& EventQueue() {
    static GuiEventQueue queue;
    return queue;
}

}  // namespace gui
