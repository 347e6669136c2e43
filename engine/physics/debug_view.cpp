// The debug view's lines, made afresh from the bodies' polygons whenever it is rebuilt.
#include "engine/physics/debug_view.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "engine/core/line3d.h"
#include "engine/physics/newton/world.h"

namespace physics {

namespace {

constexpr const char* kDebugNodeName = "__OgreNewt__Debugger__";

}  // namespace

DebugView::DebugView(Ogre::SceneManager& sceneManager) : sceneManager_(sceneManager) {
    FoundOrMadeNode();
}

DebugView::~DebugView() {
    Hide();
}

void DebugView::Rebuild(const newton::World& world) {
    Hide();
    lines_ = new core::Line3D();
    bool anyLine = false;
    world.ForEachBody([&](newton::Body& body) {
        body.ForEachPolygon([&](int vertexCount, const Ogre::Vector3* vertices) {
            anyLine = anyLine || vertexCount > 1;
            const Ogre::Vector3* previous = &vertices[vertexCount - 1];
            for (int vertex = 0; vertex < vertexCount; ++vertex) {
                lines_->appendPoint(*previous);
                lines_->appendPoint(vertices[vertex]);
                previous = &vertices[vertex];
            }
        });
    });
    // Lines without a single segment have no bounds for the engine to place them by.
    if (!anyLine) return;
    lines_->buildLines();
    FoundOrMadeNode().attachObject(lines_);
}

void DebugView::Hide() {
    FoundOrMadeNode().detachAllObjects();
    delete lines_;
    lines_ = nullptr;
}

Ogre::SceneNode& DebugView::FoundOrMadeNode() {
    if (sceneManager_.hasSceneNode(kDebugNodeName)) return *sceneManager_.getSceneNode(kDebugNodeName);
    return *sceneManager_.getRootSceneNode()->createChildSceneNode(kDebugNodeName);
}

}  // namespace physics
