// The scene-wide settings of a scene file: which scene manager, world geometry, background, ambient
// light, shadows and sky.
#pragma once

class TiXmlElement;

namespace Ogre {
class RenderWindow;
class Root;
class SceneManager;
}  // namespace Ogre

namespace content::scene_file {

// Makes the scene manager that the root element's "sceneManager" child asks for (type n: the engine's
// scene type mask 2^(n-1)) and applies the settings elements in their fixed order. The background colour
// needs `window` (none: not applied). A settings element that fails is logged and skipped.
Ogre::SceneManager& MakeConfiguredSceneManager(Ogre::Root& root, const TiXmlElement& sceneRoot,
                                               Ogre::RenderWindow* window);

}  // namespace content::scene_file
