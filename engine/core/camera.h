// The player camera and the viewport that shows it.
#pragma once

namespace Ogre {
class Camera;
}

namespace core {

// Creates "PlayerCam" in the current scene at (0, 10, 50) looking at the origin, clip distances 0.5
// and 5000, and a viewport over the whole window whose pixel proportions give the aspect ratio.
Ogre::Camera* CreatePlayerCamera();

}  // namespace core
