// The player camera and its full-window viewport.
#include "engine/core/camera.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include "engine/core/engine_state.h"
#include "platform/runtime_error.h"

namespace core {

namespace {

// The window shows one camera at a time. While the camera it shows lives, in this scene or another, a new
// one is refused before anything is made: a camera made first would stay behind in its scene and take the
// name from the next InitCamera there.
void RequireNoLiveCameraShown() {
    const Ogre::Viewport* shown = State().viewport;
    if (shown != nullptr && shown->getCamera() != nullptr) {
        throw platform::RuntimeError("the window already shows the camera \"" + shown->getCamera()->getName() +
                                     "\"; destroy it with DestroyCamera before making another");
    }
}

// The window's viewport shows the new camera once the camera it showed has died (DestroyCamera, or
// with its scene manager).
Ogre::Viewport* ViewportFor(Ogre::RenderWindow& window, Ogre::Camera* camera) {
    Ogre::Viewport* shown = State().viewport;
    if (shown != nullptr) {
        shown->setCamera(camera);
        return shown;
    }
    return window.addViewport(camera, 0, 0.0f, 0.0f, 1.0f, 1.0f);
}

}  // namespace

Ogre::Camera* CreatePlayerCamera() {
    Ogre::RenderWindow& window = RequireWindow();
    Ogre::SceneManager& scene = RequireSceneManager();
    RequireNoLiveCameraShown();
    Ogre::Camera* camera = scene.createCamera("PlayerCam");
    camera->setPosition(Ogre::Vector3(0, 10, 50));
    camera->lookAt(Ogre::Vector3(0, 0, 0));
    camera->setNearClipDistance(0.5f);
    camera->setFarClipDistance(5000.0f);
    Ogre::Viewport* viewport = ViewportFor(window, camera);
    State().viewport = viewport;
    // Computed in double and handed over as float: an 800 x 600 window gives 1.3333334.
    double aspect = static_cast<double>(viewport->getActualWidth()) / viewport->getActualHeight();
    camera->setAspectRatio(static_cast<float>(aspect));
    return camera;
}

}  // namespace core
