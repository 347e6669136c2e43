// The process-wide objects of the engine core: made by the start-up exports, read by the rest.
#pragma once

namespace Ogre {
class OverlaySystem;
class RenderWindow;
class Root;
class SceneManager;
class Viewport;
}  // namespace Ogre

namespace core {

class InputReader;
class RepeatableRandom;

struct EngineState {
    Ogre::Root* root = nullptr;
    Ogre::OverlaySystem* overlaySystem = nullptr;
    Ogre::RenderWindow* window = nullptr;
    InputReader* unbufferedInput = nullptr;
    Ogre::SceneManager* sceneManager = nullptr;
    Ogre::Viewport* viewport = nullptr;
    float fixedFrameTime = 0;  // seconds; 0 on the real clock (frame_clock.h)
    RepeatableRandom* repeatableRandom = nullptr;
};

// The one instance; everything in it is null until an export makes it.
EngineState& State();

// The root, or a run-time error naming what the caller wanted when the engine has not started.
Ogre::Root& RequireRoot();
Ogre::RenderWindow& RequireWindow();
Ogre::SceneManager& RequireSceneManager();

}  // namespace core
