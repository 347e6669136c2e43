// The debug view's lines, made afresh from the bodies' polygons whenever it is rebuilt.
#include "engine/physics/debug_view.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "engine/content/line3d.h"
#include "engine/physics/newton/world.h"

namespace physics {

namespace {

constexpr const char* kDebugNodeName = "__OgreNewt__Debugger__";

}  // namespace

DebugView::DebugView(Ogre::SceneManager& sceneManager)
    : node_(sceneManager.hasSceneNode(kDebugNodeName)
                ? sceneManager.getSceneNode(kDebugNodeName)
                : sceneManager.getRootSceneNode()->createChildSceneNode(kDebugNodeName)) {}

DebugView::~DebugView() {
    Hide();
}

void DebugView::Rebuild(const newton::World& world) {
    Hide();
    lines_ = new content::Line3D();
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
    node_->attachObject(lines_);
}

void DebugView::Hide() {
    node_->detachAllObjects();
    delete lines_;
    lines_ = nullptr;
}

}  // namespace physics
