// Who hears that a scene node died: everything that keeps a node's address past the call that gave it.
//
// The engine deletes nodes on many paths (DestroyNode, ClearScene, a scene manager going away, and any
// path added later), and a node has room for one listener only. So there is one listener, set on
// every node something holds on to, and it tells each subscriber in turn.
#pragma once

namespace Ogre {
class Node;
}

namespace core {

using NodeDeathHandler = void (*)(const Ogre::Node* node);

// Hears about the node's death from now on (all subscribers do). Calling it again changes nothing.
void WatchNode(Ogre::Node& node);

// Adds a handler that runs for every watched node that dies; adding one twice changes nothing.
void OnNodeDeath(NodeDeathHandler handler);

}  // namespace core
