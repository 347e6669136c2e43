// The physics frame listener: the statistics listener with the debug view held on F3.
#include "engine/physics/physics_frame_listener.h"

#include "engine/core/input_reader.h"
#include "engine/physics/physics_world.h"

namespace physics {

namespace {

// The scan code of F3.
constexpr int kDebugViewKey = 61;

}  // namespace

PhysicsFrameListener::PhysicsFrameListener(Ogre::RenderWindow& window, Ogre::Camera* camera, PhysicsWorld& world,
                                           Ogre::SceneManager& sceneManager)
    : ExampleFrameListener(window, camera), world_(world), debugView_(sceneManager) {}

bool PhysicsFrameListener::frameStarted(const Ogre::FrameEvent&) {
    Input().Capture();
    if (Input().KeyDown(kDebugViewKey)) {
        debugView_.Rebuild(world_.newtonWorld);
    } else {
        debugView_.Hide();
    }
    return true;
}

}  // namespace physics
