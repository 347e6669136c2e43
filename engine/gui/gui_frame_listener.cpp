// Buffered input into the GUI's default context.
#include "engine/gui/gui_frame_listener.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>

namespace gui {

namespace {

constexpr int kEscapeKey = 1;

CEGUI::GUIContext& Context() {
    return CEGUI::System::getSingleton().getDefaultGUIContext();
}

// Any other id, unknown ones included, counts as the left button.
CEGUI::MouseButton GuiButtonOf(int buttonId) {
    switch (buttonId) {
        case core::kSecondButton: return CEGUI::RightButton;
        case core::kThirdButton: return CEGUI::MiddleButton;
        case core::kFourthButton: return CEGUI::X1Button;
        default: return CEGUI::LeftButton;
    }
}

}  // namespace

// Both buffered flags are true, so the base builds an event processor and Processor() is usable
// here; the base has already added this as a key listener.
GuiFrameListener::GuiFrameListener(Ogre::RenderWindow& window, Ogre::Camera* camera, CEGUI::OgreRenderer& renderer)
    : InputListener(window, camera, true, true), renderer_(renderer) {
    Processor().addMouseMotionListener(this);
    Processor().addMouseListener(this);
}

bool GuiFrameListener::frameEnded(const Ogre::FrameEvent&) {
    // shutdownRequested_ is never reset, so from that frame on every frameEnded answers false.
    return !shutdownRequested_;
}

void GuiFrameListener::keyClicked(core::KeyEvent& event) {
    // Consuming stops listeners added after this one from seeing the key.
    event.consume();
}

void GuiFrameListener::keyPressed(core::KeyEvent& event) {
    // This key never reaches the GUI; it only ends the frames.
    if (event.key() == kEscapeKey) {
        shutdownRequested_ = true;
    } else {
        Context().injectKeyDown(static_cast<CEGUI::Key::Scan>(event.key()));
        // The character goes in right after the key's down event, for every key but the stop key.
        Context().injectChar(event.character());
    }
    event.consume();
}

void GuiFrameListener::keyReleased(core::KeyEvent& event) {
    Context().injectKeyUp(static_cast<CEGUI::Key::Scan>(event.key()));
    event.consume();
}

void GuiFrameListener::mouseMoved(core::MouseEvent& event) {
    // Movement arrives as a fraction of the window; the GUI counts pixels.
    const CEGUI::Sizef& display = renderer_.getDisplaySize();
    // With relX 0.5 on a display 1280 pixels wide, the cursor is moved by 640 pixels.
    Context().injectMouseMove(event.relX() * display.d_width, event.relY() * display.d_height);
    event.consume();
}

void GuiFrameListener::mouseDragged(core::MouseEvent& event) {
    // The GUI gets drags as plain moves; which button is down it learns from the press and release
    // events.
    mouseMoved(event);
}

void GuiFrameListener::mousePressed(core::MouseEvent& event) {
    Context().injectMouseButtonDown(GuiButtonOf(event.buttonId()));
    event.consume();
}

void GuiFrameListener::mouseReleased(core::MouseEvent& event) {
    Context().injectMouseButtonUp(GuiButtonOf(event.buttonId()));
    event.consume();
}

}  // namespace gui
