// The GUI fixture's X driving.
#include "tests/engine/gui/gui_fixture.h"

#include "tests/support/wait_until.h"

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
    testing_support::Xdo(arguments);
}

void GuiTest::PointAt(int x, int y) const {
    Xdo("mousemove --window " + windowId_ + " " + std::to_string(x) + " " + std::to_string(y));
}

void GuiTest::PointAtCentreOf(const char* guiWindow) const {
    const CEGUI::Rectf area = GuiWindowNamed(guiWindow).getUnclippedOuterRect().get();
    PointAt(static_cast<int>((area.left() + area.right()) / 2), static_cast<int>((area.top() + area.bottom()) / 2));
}

void GuiTest::CloseWindow() const {
    // OGRE 1.12's GL window answers no "ATOM" attribute, so the engine never recognises a window
    // manager's polite close request; a destroyed window it does notice.
    Xdo("windowclose " + windowId_);
}

int GuiTest::RenderUntil(const std::function<bool()>& done) {
    int result = 0;
    testing_support::WaitUntil([&] { return (result = Render3D()) == -1 || done(); });
    return result;
}

bool GuiTest::CaptureUntil(const std::function<bool()>& seen) {
    return testing_support::WaitUntil([&] {
        CaptureInput();
        return seen();
    });
}

int GuiTest::RenderSome() {
    int frames = 0;
    return RenderUntil([&] { return ++frames == 5; });
}
