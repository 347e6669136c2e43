// The transform probe: one unnamed, empty node under the scene's root that carries a copy of a
// node's placement and is moved along that node's axes.
#include "engine/core/transform_probe.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "engine/core/engine_state.h"
#include "engine/core/node_deaths.h"
#include "engine/core/result_slots.h"

namespace core {

namespace {

// Clearing a scene deletes its nodes; the probe then has to be made again rather than used.
Ogre::SceneNode*& Probe() {
    static Ogre::SceneNode* probe = nullptr;
    return probe;
}

void ForgetProbe(const Ogre::Node* node) {
    if (node == Probe()) Probe() = nullptr;
}

Ogre::SceneNode& ProbeNode() {
    if (Probe() == nullptr) {
        Probe() = RequireSceneManager().getRootSceneNode()->createChildSceneNode();
        OnNodeDeath(ForgetProbe);
        WatchNode(*Probe());
    }
    return *Probe();
}

}  // namespace

void TransformPoint(const Ogre::Vector3& point, const Ogre::SceneNode& node) {
    Ogre::SceneNode& probeNode = ProbeNode();
    probeNode.setOrientation(node.getOrientation());
    probeNode.setPosition(node.getPosition());
    probeNode.translate(point, Ogre::Node::TS_LOCAL);
    const Ogre::Vector3& moved = probeNode.getPosition();
    LastTransform() = TransformResult{moved.x, moved.y, moved.z};
}

}  // namespace core
