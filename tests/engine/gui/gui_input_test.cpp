// What the GUI hears of the keyboard and mouse: Escape, the second button, the cursor, a closed window.
#include "tests/engine/gui/gui_fixture.h"

namespace {

using GuiInput = GuiTest;

// Collects the key-down and button-down events that reach one GUI window.
struct Heard {
    std::vector<CEGUI::Key::Scan> keys;
    std::vector<CEGUI::MouseButton> buttons;

    void Listen(CEGUI::Window& window) {
        window.subscribeEvent(CEGUI::Window::EventKeyDown, [this](const CEGUI::EventArgs& arguments) {
            keys.push_back(static_cast<const CEGUI::KeyEventArgs&>(arguments).scancode);
            return true;
        });
        window.subscribeEvent(CEGUI::Window::EventMouseButtonDown, [this](const CEGUI::EventArgs& arguments) {
            buttons.push_back(static_cast<const CEGUI::MouseEventArgs&>(arguments).button);
            return true;
        });
    }
};

TEST_F(GuiInput, EscapeStopsEveryFrameFromTheOneThatHandlesItAndNeverReachesTheGui) {
    Start();
    ASSERT_NE(MakeWindow(0.2f, 0.2f, 0.6f, 0.6f, "Console", GuiRoot()), 0u);
    Heard heard;
    heard.Listen(GuiWindowNamed("Console"));
    PointAtCentreOf("Console");
    Xdo("click 1");
    // The keyboard is read before the mouse, so the click that activates the window needs a frame of its own.
    RenderSome();
    Xdo("key a");
    EXPECT_EQ(RenderUntil([&] { return !heard.keys.empty(); }), 1);
    ASSERT_EQ(heard.keys, std::vector<CEGUI::Key::Scan>{CEGUI::Key::A}) << "keys reach the active window";

    Xdo("key Escape");
    EXPECT_EQ(RenderUntil([] { return false; }), -1);
    EXPECT_EQ(Render3D(), -1) << "the stop is for good";
    EXPECT_EQ(heard.keys, std::vector<CEGUI::Key::Scan>{CEGUI::Key::A}) << "Escape went to the GUI";
}

TEST_F(GuiInput, TheSecondButtonReachesTheGuiAsTheRightButton) {
    Start();
    ASSERT_NE(MakeWindow(0.2f, 0.2f, 0.6f, 0.6f, "Target", GuiRoot()), 0u);
    Heard heard;
    heard.Listen(GuiWindowNamed("Target"));
    PointAtCentreOf("Target");
    Xdo("click 3");
    Xdo("click 1");
    RenderUntil([&] { return heard.buttons.size() >= 2; });
    EXPECT_EQ(heard.buttons, (std::vector<CEGUI::MouseButton>{CEGUI::RightButton, CEGUI::LeftButton}));
}

TEST_F(GuiInput, TheCursorStartsUnderThePointerAndFollowsIt) {
    Start(false);
    PointAt(200, 150);
    ASSERT_EQ(InitGui(0), 1);
    EXPECT_FLOAT_EQ(GuiX(), 200);
    EXPECT_FLOAT_EQ(GuiY(), 150);
    PointAt(260, 110);
    RenderUntil([] { return GuiX() != 200; });
    EXPECT_FLOAT_EQ(GuiX(), 260);
    EXPECT_FLOAT_EQ(GuiY(), 110);
}

TEST_F(GuiInput, AClosedWindowStopsTheFramesOnceTheGuiRuns) {
    Start();
    EXPECT_EQ(Render3D(), 1);
    CloseWindow();
    EXPECT_EQ(RenderUntil([] { return false; }), -1);
}

}  // namespace
