// The GUI event queue's order and read cursor, driven directly with stand-in window addresses.
#include "engine/gui/event_queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using gui::GuiEventQueue;
using gui::GuiEventType;

// Addresses the queue only carries, never follows.
CEGUI::Window* const kA = reinterpret_cast<CEGUI::Window*>(std::uintptr_t{0x1000});
CEGUI::Window* const kB = reinterpret_cast<CEGUI::Window*>(std::uintptr_t{0x2000});

using Seen = std::vector<std::pair<CEGUI::Window*, std::int32_t>>;

// Every event that Next hands out from here to the first null.
Seen Walk(GuiEventQueue& queue) {
    Seen seen;
    while (const gui::GuiEvent* event = queue.Next()) seen.emplace_back(event->window, event->type);
    return seen;
}

// Three pushes and one Grab: the pass runs from the newest push back to the oldest, then Next
// keeps answering null until another Grab restarts it.
TEST(GuiEventQueue, HandsOutTheNewestFirstThenNullUntilTheNextGrab) {
    GuiEventQueue queue;
    queue.Push(kA, gui::kButtonClicked);
    queue.Push(kA, gui::kButtonClicked);
    queue.Push(kB, gui::kButtonClicked);
    queue.Grab();
    const gui::GuiEvent* newest = queue.Next();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->window, kB);
    const gui::GuiEvent* second = queue.Next();
    const gui::GuiEvent* oldest = queue.Next();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(oldest, nullptr);
    EXPECT_EQ(second->window, kA);
    EXPECT_EQ(oldest->window, kA);
    // The two identical pushes for kA stay as two separate records with different addresses, not
    // one merged event.
    EXPECT_NE(second, oldest);
    EXPECT_EQ(queue.Next(), nullptr);
    EXPECT_EQ(queue.Next(), nullptr);
    // Grab consumes nothing; it only moves the cursor back to the head, so the second pass hands
    // out the very same record as the first.
    queue.Grab();
    EXPECT_EQ(queue.Next(), newest) << "a new pass starts again at the newest";
}

TEST(GuiEventQueue, NextIsNullBeforeAnyGrabAndOnAnEmptyQueue) {
    GuiEventQueue queue;
    EXPECT_EQ(queue.Next(), nullptr);
    // A Grab on an empty queue leaves the cursor already at the end of the pass.
    queue.Grab();
    EXPECT_EQ(queue.Next(), nullptr);
    queue.Push(kA, gui::kMouseEntered);
    EXPECT_EQ(queue.Next(), nullptr) << "the pass already ended at the empty queue";
}

TEST(GuiEventQueue, ClearEndsThePassEvenWhenEventsArriveAfterIt) {
    GuiEventQueue queue;
    queue.Push(kA, gui::kMouseEntered);
    queue.Grab();
    // Clear drops the kA event as well as ending the pass, so the late kB is the only thing the
    // next Grab finds.
    queue.Clear();
    queue.Push(kB, gui::kMouseLeft);
    EXPECT_EQ(queue.Next(), nullptr);
    queue.Grab();
    EXPECT_EQ(Walk(queue), (Seen{{kB, gui::kMouseLeft}}));
}

TEST(GuiEventQueue, EventsArrivingDuringAPassFollowTheHeadNotTheCursor) {
    GuiEventQueue queue;
    queue.Push(kA, gui::kMouseEntered);
    queue.Grab();
    // Push adds at the head; no Next has run yet, so this pass still reaches kB before kA.
    queue.Push(kB, gui::kMouseLeft);
    EXPECT_EQ(Walk(queue), (Seen{{kB, gui::kMouseLeft}, {kA, gui::kMouseEntered}}))
        << "a cursor still before the newest sees the late event";

    queue.Grab();
    ASSERT_NE(queue.Next(), nullptr);
    // The cursor has already handed out kB, the head at the last Grab, so this push is missed by
    // the current pass and only kA is left in it.
    queue.Push(kA, gui::kButtonClicked);
    EXPECT_EQ(Walk(queue), (Seen{{kA, gui::kMouseEntered}})) << "a cursor already past the head does not";
}

TEST(GuiEventQueue, RecordsKeepTheirAddressesWhileOthersComeAndGo) {
    GuiEventQueue queue;
    queue.Push(kA, gui::kMouseEntered);
    queue.Grab();
    const gui::GuiEvent* first = queue.Next();
    // The pointer taken before a thousand more pushes must still read back kA and kMouseEntered.
    for (int i = 0; i < 1000; ++i) queue.Push(kB, gui::kButtonClicked);
    EXPECT_EQ(first->window, kA);
    EXPECT_EQ(first->type, gui::kMouseEntered);
}

TEST(GuiEventQueue, TheFlagRisesWithAnEventAndFallsWhenRead) {
    GuiEventQueue queue;
    EXPECT_FALSE(queue.CheckFlag());
    queue.Push(kA, gui::kButtonClicked);
    EXPECT_TRUE(queue.CheckFlag());
    // CheckFlag both reads and lowers the flag, so a second call answers false.
    EXPECT_FALSE(queue.CheckFlag());
    queue.Push(kA, gui::kButtonClicked);
    // LowerFlag lowers the flag without reading it, even though an event was just pushed.
    queue.LowerFlag();
    EXPECT_FALSE(queue.CheckFlag());
}

}  // namespace
