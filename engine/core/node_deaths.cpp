// The one node listener of the engine and the handlers it tells.
#include "engine/core/node_deaths.h"

#include <OgreNode.h>

#include <algorithm>
#include <vector>

namespace core {

namespace {

class NodeDeaths : public Ogre::Node::Listener {
public:
    void nodeDestroyed(const Ogre::Node* node) override {
        for (NodeDeathHandler handler : handlers_) handler(node);
    }

    void Add(NodeDeathHandler handler) {
        if (std::find(handlers_.begin(), handlers_.end(), handler) == handlers_.end()) handlers_.push_back(handler);
    }

private:
    std::vector<NodeDeathHandler> handlers_;
};

NodeDeaths& Listener() {
    // Never destroyed: nodes that outlive the process's static objects still call it.
    static auto* listener = new NodeDeaths();
    return *listener;
}

}  // namespace

void WatchNode(Ogre::Node& node) {
    node.setListener(&Listener());
}

void OnNodeDeath(NodeDeathHandler handler) {
    Listener().Add(handler);
}

}  // namespace core
