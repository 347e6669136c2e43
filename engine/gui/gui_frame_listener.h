// Feeds the frame's buffered mouse and key events into the GUI, and stops the frames on Escape.
#pragma once

#include "engine/gui/input_listener.h"

namespace CEGUI {
class OgreRenderer;
}

namespace gui {

class GuiFrameListener : public InputListener, public MouseMotionListener, public MouseListener {
public:
    GuiFrameListener(Ogre::RenderWindow& window, Ogre::Camera* camera, CEGUI::OgreRenderer& renderer);

    // false from the frame that handles the first Escape press on, for good.
    bool frameEnded(const Ogre::FrameEvent& event) override;

    void keyClicked(KeyEvent& event) override;
    void keyPressed(KeyEvent& event) override;
    void keyReleased(KeyEvent& event) override;
    void mouseMoved(MouseEvent& event) override;
    void mouseDragged(MouseEvent& event) override;
    void mouseClicked(MouseEvent&) override {}
    void mousePressed(MouseEvent& event) override;
    void mouseReleased(MouseEvent& event) override;

private:
    CEGUI::OgreRenderer& renderer_;
    bool shutdownRequested_ = false;
};

}  // namespace gui
