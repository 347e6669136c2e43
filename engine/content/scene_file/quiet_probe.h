// Looks for scene objects by name with the engine log at detail 0, so that failed look-ups leave no
// trace; afterwards the log is at normal detail (2), whatever it was before.
#pragma once

#include <string>

namespace Ogre {
class Animation;
class SceneManager;
class SceneNode;
}  // namespace Ogre

namespace content::scene_file {

Ogre::SceneNode* FindNode(Ogre::SceneManager& scene, const std::string& name);
Ogre::Animation* FindAnimation(Ogre::SceneManager& scene, const std::string& name);

}  // namespace content::scene_file
