// The frame listener of the physics world: the statistics overlay plus the debug view on F3.
#pragma once

#include "engine/core/example_frame_listener.h"
#include "engine/physics/debug_view.h"

namespace Ogre {
class SceneManager;
}

namespace physics {

struct PhysicsWorld;

class PhysicsFrameListener : public core::ExampleFrameListener {
public:
    PhysicsFrameListener(Ogre::RenderWindow& window, Ogre::Camera* camera, PhysicsWorld& world,
                         Ogre::SceneManager& sceneManager);

    // Shows the bodies' outlines, rebuilt each frame, while F3 is down; never steps the world.
    bool frameStarted(const Ogre::FrameEvent& event) override;

    const DebugView& View() const { return debugView_; }

private:
    PhysicsWorld& world_;
    DebugView debugView_;
};

}  // namespace physics
