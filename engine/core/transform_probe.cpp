// The transform probe: one unnamed, empty node under the scene's root that carries a copy of a
// node's placement and is moved along that node's axes.
#include "engine/core/transform_probe.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "engine/core/engine_state.h"
#include "engine/core/result_slots.h"

namespace core {

namespace {

// Clearing a scene deletes its nodes; the probe then has to be made again rather than used.
class ProbeNode : public Ogre::Node::Listener {
public:
    Ogre::SceneNode& Get() {
        if (node_ == nullptr) {
            node_ = RequireSceneManager().getRootSceneNode()->createChildSceneNode();
            node_->setListener(this);
        }
        return *node_;
    }

    void nodeDestroyed(const Ogre::Node* node) override {
        if (node == node_) node_ = nullptr;
    }

private:
    Ogre::SceneNode* node_ = nullptr;
};

}  // namespace

void TransformPoint(const Ogre::Vector3& point, const Ogre::SceneNode& node) {
    static ProbeNode probe;
    Ogre::SceneNode& probeNode = probe.Get();
    probeNode.setOrientation(node.getOrientation());
    probeNode.setPosition(node.getPosition());
    probeNode.translate(point, Ogre::Node::TS_LOCAL);
    const Ogre::Vector3& moved = probeNode.getPosition();
    LastTransform() = TransformResult{moved.x, moved.y, moved.z};
}

}  // namespace core
