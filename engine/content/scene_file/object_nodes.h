// The scene node of an entity, light, camera or target element: found or made by name, placed, animated.
#pragma once

class TiXmlElement;

namespace Ogre {
class SceneManager;
class SceneNode;
}  // namespace Ogre

namespace content {
class oSceneCallback;
}

namespace content::scene_file {

// The node named by the element's "name". Without "parent" an existing node of that name stays where it
// is, and a new one hangs under `sceneParent`. With "parent" the node moves under the node of that name,
// which is made under `sceneParent` when the file has not named it before, so a parent may stand later in
// the file. Then "position", "rotation" and "scale" children place it, `callbacks` hears of it (when
// given), and each child of "animations" adds a track for it.
Ogre::SceneNode& MakeObjectNode(Ogre::SceneManager& scene, Ogre::SceneNode& sceneParent, const TiXmlElement& element,
                                oSceneCallback* callbacks);

}  // namespace content::scene_file
