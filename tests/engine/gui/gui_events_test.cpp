// Real clicks and pointer moves under a private X server, read back through the event queue exports.
#include <utility>
#include <vector>

#include "tests/engine/gui/gui_fixture.h"

namespace {

using GuiEvents = GuiTest;
using Seen = std::vector<std::pair<EngineHandle, int32_t>>;

// The whole pass that GrabEvents starts, as (window, type) pairs; stops at the first 0.
Seen WalkQueue() {
    Seen seen;
    // Each walk starts with GrabEvents, so calling WalkQueue again re-reads the same events from
    // the newest instead of using them up.
    GrabEvents();
    for (EngineHandle event = NextEvent(); event != 0; event = NextEvent()) {
        seen.emplace_back(EventId(event), EventType(event));
    }
    return seen;
}

TEST_F(GuiEvents, ClicksComeOutNewestFirstWithTheButtonsOwnHandles) {
    Start();
    EngineHandle buttonA = CreateButton(0.1f, 0.1f, 0.3f, 0.2f, "A", GuiRoot());
    EngineHandle buttonB = CreateButton(0.6f, 0.1f, 0.3f, 0.2f, "B", GuiRoot());
    ASSERT_NE(buttonA, 0u);
    ASSERT_NE(buttonB, 0u);
    RenderSome();

    PointAtCentreOf("A");
    Xdo("click 1");
    Xdo("click 1");
    PointAtCentreOf("B");
    Xdo("click 1");
    EXPECT_EQ(NextEvent(), 0u) << "no pass has started";
    // The clicks reach the queue only while frames render, so frames run until one whole pass
    // holds at least three events.
    RenderUntil([] { return WalkQueue().size() >= 3; });

    EXPECT_EQ(WalkQueue(), (Seen{{buttonB, 3}, {buttonA, 3}, {buttonA, 3}}));
    EXPECT_EQ(NextEvent(), 0u) << "the pass stays at its end";

    // ClearEvents empties the queue, so a pass started right after it finds nothing.
    ClearEvents();
    GrabEvents();
    EXPECT_EQ(NextEvent(), 0u);
    ClearEvents();
    // The pointer still rests on B, so this click lands on button B.
    Xdo("click 1");
    RenderSome();
    EXPECT_EQ(NextEvent(), 0u) << "after ClearEvents nothing is handed out before GrabEvents";
    EXPECT_EQ(WalkQueue(), (Seen{{buttonB, 3}}));
}

TEST_F(GuiEvents, EnteringAndLeavingAFrameWindowQueueOneThenTwo) {
    Start();
    // The pointer is parked outside the frame's area before the frame exists, so nothing starts
    // out under it.
    PointAt(700, 500);
    RenderSome();
    EngineHandle frame = MakeWindow(0.1f, 0.1f, 0.4f, 0.4f, "Panel", GuiRoot());
    ASSERT_NE(frame, 0u);
    // Creating a window queues nothing, so the flag is still down.
    EXPECT_EQ(CheckEvent(), 0);
    ASSERT_NE(CreateButton(0.2f, 0.4f, 0.6f, 0.3f, "Inside", frame), 0u);
    RenderSome();
    // Drops whatever the setup's frames queued, so the walks below see only the pointer's moves.
    ClearEvents();

    PointAtCentreOf("Panel");
    RenderUntil([] { return !WalkQueue().empty(); });
    PointAtCentreOf("Inside");
    RenderSome();
    PointAt(700, 500);
    RenderUntil([] { return WalkQueue().size() >= 2; });

    // Two events for the frame, newest first, and moving onto its button adds none between them.
    EXPECT_EQ(WalkQueue(), (Seen{{frame, 2}, {frame, 1}})) << "moving onto the window's button is no leave";
    EXPECT_EQ(CheckEvent(), 1) << "the GUI raised the flag when it queued";
    EXPECT_EQ(CheckEvent(), 0);
}

}  // namespace
