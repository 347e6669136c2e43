// Feeds the frame's buffered mouse and key events into the GUI, and stops the frames on Escape.
#pragma once

#include "engine/gui/input_listener.h"

namespace CEGUI {
class OgreRenderer;
}

namespace gui {

class GuiFrameListener : public InputListener, public core::MouseMotionListener, public core::MouseListener {
public:
    GuiFrameListener(Ogre::RenderWindow& window, Ogre::Camera* camera, CEGUI::OgreRenderer& renderer);

    // false from the frame that handles the first Escape press on, for good.
    bool frameEnded(const Ogre::FrameEvent& event) override;

    void keyClicked(core::KeyEvent& event) override;
    void keyPressed(core::KeyEvent& event) override;
    void keyReleased(core::KeyEvent& event) override;
    void mouseMoved(core::MouseEvent& event) override;
    void mouseDragged(core::MouseEvent& event) override;
    void mouseClicked(core::MouseEvent&) override {}
    void mousePressed(core::MouseEvent& event) override;
    void mouseReleased(core::MouseEvent& event) override;

private:
    CEGUI::OgreRenderer& renderer_;
    bool shutdownRequested_ = false;
};

}  // namespace gui
