// The GUI fixture's X driving.
#include "tests/engine/gui/gui_fixture.h"

#include <chrono>
#include <thread>

void GuiTest::Start(bool withGui) {
    EngineHandle camera = StartWithCamera();
    ASSERT_NE(camera, 0u);
    windowId_ = testing_support::WaitForWindow("OGRE Render Window", 5);
    ASSERT_FALSE(windowId_.empty());
    // The private server has no window manager to hand the new window the keyboard.
    Xdo("windowfocus --sync " + windowId_);
    if (withGui) {
        ASSERT_EQ(InitGui(camera), 1);
    }
}

void GuiTest::Xdo(const std::string& arguments) const {
    testing_support::Run("xdotool " + arguments);
    // xdotool returns once its requests are sent; the events reach the engine's connection a moment later.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void GuiTest::PointAt(int x, int y) const {
    Xdo("mousemove --window " + windowId_ + " " + std::to_string(x) + " " + std::to_string(y));
}

void GuiTest::PointAtCentreOf(EngineHandle guiWindow) const {
    const CEGUI::Rectf area = GuiWindow(guiWindow)->getUnclippedOuterRect().get();
    PointAt(static_cast<int>((area.left() + area.right()) / 2), static_cast<int>((area.top() + area.bottom()) / 2));
}

void GuiTest::CloseWindow() const {
    // OGRE 1.12's GL window answers no "ATOM" attribute, so the engine never recognises a window
    // manager's polite close request; a destroyed window it does notice.
    Xdo("windowclose " + windowId_);
}

int GuiTest::RenderUntil(const std::function<bool()>& done) {
    int result = 0;
    for (int frame = 0; frame < 50; ++frame) {
        result = Render3D();
        if (result == -1 || done()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return result;
}

int GuiTest::RenderSome() {
    int frames = 0;
    return RenderUntil([&] { return ++frames == 5; });
}
