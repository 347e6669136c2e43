// The polling reader: what one capture sees of real key presses and pointer moves.
#include "tests/engine/gui/gui_fixture.h"

namespace {

using Input = GuiTest;

// The codes KeyDown is asked about for the keys xdotool presses as Escape, a and b.
constexpr int32_t kEscape = 1, kA = 30, kB = 48;

TEST_F(Input, KeysAndButtonsAreThoseDownAtTheLastCapture) {
    Start(false);
    PointAt(400, 300);
    Xdo("keydown a");
    Xdo("keydown Escape");
    Xdo("mousedown 3");
    // Polls until a capture sees all three held, and prints what it did see on failure.
    ASSERT_TRUE(CaptureUntil([] { return KeyDown(kA) && KeyDown(kEscape) && MouseButton(1); }))
        << "A " << KeyDown(kA) << ", Escape " << KeyDown(kEscape) << ", right button " << MouseButton(1);
    EXPECT_EQ(KeyDown(kA), 1);
    EXPECT_EQ(KeyDown(kEscape), 1);
    EXPECT_EQ(MouseButton(1), 1);
    // 0x101 keeps 0x01 in its low 8 bits, so it asks about the same button as 1.
    EXPECT_EQ(MouseButton(0x101), 1) << "only the low 8 bits of the button count";
    EXPECT_EQ(MouseButton(0), 0);

    Xdo("keyup a");
    Xdo("keyup Escape");
    Xdo("mouseup 3");
    // No capture has run since the releases, so A still reads as held.
    EXPECT_EQ(KeyDown(kA), 1) << "the state is that of the last capture";
    ASSERT_TRUE(CaptureUntil([] { return !KeyDown(kA) && !KeyDown(kEscape) && !MouseButton(1); }))
        << "A " << KeyDown(kA) << ", Escape " << KeyDown(kEscape) << ", right button " << MouseButton(1);
}

TEST_F(Input, AKeyPressedAndReleasedBetweenTwoCapturesIsNotSeen) {
    Start(false);
    PointAt(400, 300);
    CaptureInput();
    // Press and release both happen before the next capture, which polls state and so never sees A
    // down.
    Xdo("key a");
    // B goes down after A came up: once a capture sees B, it has read all of A.
    Xdo("keydown b");
    ASSERT_TRUE(CaptureUntil([] { return KeyDown(kB) == 1; })) << "no key reaches the engine";
    EXPECT_EQ(KeyDown(kA), 0);
    Xdo("keyup b");
}

TEST_F(Input, RelativeMotionIsTheMovementBetweenTheLastTwoCaptures) {
    Start(false);
    PointAt(400, 300);
    CaptureInput();
    PointAt(440, 280);
    ASSERT_TRUE(CaptureUntil([] { return MouseRelX() != 0 || MouseRelY() != 0; })) << "no movement reaches the engine";
    // 440 − 400 = 40 across and 280 − 300 = −20 down, between the last two captures.
    EXPECT_EQ(MouseRelX(), 40);
    EXPECT_EQ(MouseRelX(), 40) << "reading does not use it up";
    EXPECT_EQ(MouseRelY(), -20);

    PointAt(450, 280);
    PointAt(470, 290);
    Render3D();
    CaptureInput();
    // Two moves since the last capture add up: 470 − 440 = 30 and 290 − 280 = 10.
    EXPECT_EQ(MouseRelX(), 30) << "a frame in between takes nothing away from the host's reader";
    EXPECT_EQ(MouseRelY(), 10);
    CaptureInput();
    // No move since the previous capture, so the movement reads 0.
    EXPECT_EQ(MouseRelX(), 0) << "every capture replaces the movement";
}

}  // namespace
