// Animation tracks read from scene files; playing them is UpdateAnims' job.
#include "engine/content/scene_file/node_animation_tracks.h"

#include <OgreAnimation.h>
#include <OgreKeyFrame.h>
#include <OgreSceneManager.h>
#include <tinyxml.h>

#include "engine/content/animation/node_animations.h"
#include "engine/content/scene_file/quiet_probe.h"
#include "engine/content/scene_file/xml_values.h"

namespace content::scene_file {

namespace {

// Several nodes may name one animation; the length of the first holds.
Ogre::Animation& FoundOrMadeAnimation(Ogre::SceneManager& scene, const TiXmlElement& element) {
    const std::string name = RequiredText(element, "name");
    // An animation already in the scene is returned as it is. Its length stays, and a later
    // element's "length" is not even read.
    if (Ogre::Animation* existing = FindAnimation(scene, name)) return *existing;
    Ogre::Animation* animation = scene.createAnimation(name, RequiredReal(element, "length"));
    // Linear interpolation is set only on an animation made here, not on one found.
    animation->setInterpolationMode(Ogre::Animation::IM_LINEAR);
    return *animation;
}

void AddKeyFrame(Ogre::NodeAnimationTrack& track, const TiXmlElement& element) {
    // Each child element is taken as a key frame, whatever its tag; "time" is required.
    Ogre::TransformKeyFrame* keyFrame = track.createNodeKeyFrame(RequiredReal(element, "time"));
    // A missing position, rotation or scale leaves that part of the key frame as the key frame's
    // own default.
    if (const TiXmlElement* position = element.FirstChildElement("position")) {
        keyFrame->setTranslate(ReadVector(*position));
    }
    if (const TiXmlElement* rotation = element.FirstChildElement("rotation")) {
        keyFrame->setRotation(ReadQuaternion(*rotation));
    }
    if (const TiXmlElement* scale = element.FirstChildElement("scale")) keyFrame->setScale(ReadVector(*scale));
}

}  // namespace

void AddAnimationTracks(Ogre::SceneManager& scene, Ogre::SceneNode& node, const TiXmlElement& animations) {
    for (const TiXmlElement* element = animations.FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
        Ogre::Animation& animation = FoundOrMadeAnimation(scene, *element);
        // The handle is one past the present track count. The first track gets 1; with two tracks
        // already there, the next gets 3.
        Ogre::NodeAnimationTrack* track = animation.createNodeTrack(animation.getNumNodeTracks() + 1, &node);
        // From here on, the node's death removes this track, so ApplyAnimations never moves a
        // deleted node.
        DropTracksWithNode(node);
        for (const TiXmlElement* key = element->FirstChildElement(); key != nullptr; key = key->NextSiblingElement()) {
            AddKeyFrame(*track, *key);
        }
    }
}

}  // namespace content::scene_file
