// The physics debug view: every body's collision outline as lines, under its own scene node.
#pragma once

namespace Ogre {
class SceneManager;
class SceneNode;
}
namespace core {
class Line3D;
}
namespace newton {
class World;
}

namespace physics {

class DebugView {
public:
    // Uses the scene node "__OgreNewt__Debugger__" under the root node, making it when it is missing,
    // now and on every Rebuild and Hide: clearing the scene or DestroyNode may have deleted it.
    explicit DebugView(Ogre::SceneManager& sceneManager);
    ~DebugView();
    DebugView(const DebugView&) = delete;
    DebugView& operator=(const DebugView&) = delete;

    // Draws each polygon of every body where the body is now, edge by edge from the last vertex
    // back to the first, then in order.
    void Rebuild(const newton::World& world);
    void Hide();
    bool Shown() const { return lines_ != nullptr; }

private:
    Ogre::SceneNode& FoundOrMadeNode();

    Ogre::SceneManager& sceneManager_;
    core::Line3D* lines_ = nullptr;
};

}  // namespace physics
