// Node animations of scene files: key frames of one node, added as a track to an animation named in the file.
#pragma once

class TiXmlElement;

namespace Ogre {
class SceneManager;
class SceneNode;
}  // namespace Ogre

namespace content::scene_file {

// For each child of `animations`: the scene's animation of that "name" (made with its "length" and linear
// interpolation when it is new) gets a track for `node` with the next free handle (1, 2, ...), holding one
// key frame per child element ("time", optional "position", "rotation", "scale").
void AddAnimationTracks(Ogre::SceneManager& scene, Ogre::SceneNode& node, const TiXmlElement& animations);

}  // namespace content::scene_file
