// Scene nodes named in scene files, with their parents, placement and animation tracks.
#include "engine/content/scene_file/object_nodes.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <tinyxml.h>

#include "engine/content/scene_file/node_animation_tracks.h"
#include "engine/content/scene_file/quiet_probe.h"
#include "engine/content/scene_file/scene_callbacks.h"
#include "engine/content/scene_file/xml_values.h"
#include "platform/runtime_error.h"

namespace content::scene_file {

namespace {

Ogre::SceneNode& FoundOrMade(Ogre::SceneManager& scene, Ogre::SceneNode& parent, const std::string& name) {
    // A node of that name found anywhere in the scene is reused where it is; only a new node is
    // hung under `parent`.
    if (Ogre::SceneNode* existing = FindNode(scene, name)) return *existing;
    return *parent.createChildSceneNode(name);
}

bool IsSelfOrAncestor(const Ogre::Node& node, const Ogre::Node* candidate) {
    // The walk goes from the candidate up to the root. With A the parent of B, asking about A with
    // candidate B visits B, then A, and answers true.
    for (; candidate != nullptr; candidate = candidate->getParent()) {
        if (candidate == &node) return true;
    }
    return false;
}

// A node hung under itself or under one of its own children would make the scene graph a loop.
void MoveUnder(Ogre::SceneNode& node, Ogre::SceneNode& parent) {
    if (IsSelfOrAncestor(node, &parent)) {
        throw platform::RuntimeError("node '" + node.getName() + "' cannot be placed under '" + parent.getName() +
                                     "', which is the node itself or one of its children");
    }
    // A node has one parent, so it leaves the old one before joining the new one.
    if (Ogre::Node* current = node.getParent()) current->removeChild(&node);
    parent.addChild(&node);
}

Ogre::SceneNode& NamedNode(Ogre::SceneManager& scene, Ogre::SceneNode& sceneParent, const TiXmlElement& element) {
    const std::string name = RequiredText(element, "name");
    const std::optional<std::string> parentName = OptionalText(element, "parent");
    // Without a "parent", a found node keeps its place and a new one goes under the scene's
    // parent.
    if (!parentName) return FoundOrMade(scene, sceneParent, name);

    // A parent named before its own element is made under the scene's parent, and its later
    // element then finds and fills that node.
    Ogre::SceneNode& parent = FoundOrMade(scene, sceneParent, *parentName);
    if (Ogre::SceneNode* existing = FindNode(scene, name)) {
        // An existing node is moved, so the element read last decides its parent.
        MoveUnder(*existing, parent);
        return *existing;
    }
    return *parent.createChildSceneNode(name);
}

}  // namespace

Ogre::SceneNode& MakeObjectNode(Ogre::SceneManager& scene, Ogre::SceneNode& sceneParent, const TiXmlElement& element,
                                oSceneCallback* callbacks) {
    Ogre::SceneNode& node = NamedNode(scene, sceneParent, element);
    // Each of these parts is optional. A node found again keeps its earlier values except those
    // this element sets.
    if (const TiXmlElement* position = element.FirstChildElement("position")) node.setPosition(ReadVector(*position));
    if (const TiXmlElement* rotation = element.FirstChildElement("rotation")) {
        node.setOrientation(ReadQuaternion(*rotation));
    }
    if (const TiXmlElement* scale = element.FirstChildElement("scale")) node.setScale(ReadVector(*scale));
    // The callback runs after placement, so it sees the node's final transform, and before the
    // animation tracks are added.
    if (callbacks != nullptr) callbacks->OnNodeCreate(&node, &element);
    if (const TiXmlElement* animations = element.FirstChildElement("animations")) {
        AddAnimationTracks(scene, node, *animations);
    }
    return node;
}

}  // namespace content::scene_file
