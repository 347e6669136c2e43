// Collision shapes over Bullet's shapes, with outlines from Bullet's convex hull computer.
#include "engine/physics/newton/collision.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

#include <cmath>
#include <map>
#include <tuple>

#include "platform/runtime_error.h"

namespace newton {

namespace {

// Sets the sides of the cylinder's outline polygons only; the Bullet shape itself is a true
// cylinder.
constexpr int kCylinderSides = 24;

// The faces of the points' convex hull as polygons; coplanar triangles come merged into one face.
std::vector<Polygon> HullFaces(const btConvexHullComputer& hull) {
    std::vector<Polygon> faces;
    for (int face = 0; face < hull.faces.size(); ++face) {
        Polygon polygon;
        const btConvexHullComputer::Edge* start = &hull.edges[hull.faces[face]];
        const btConvexHullComputer::Edge* edge = start;
        // The loop walks each face's edges with getNextEdgeOfFace until it returns to the first
        // edge, taking each edge's source vertex, so the vertices come out in order around the
        // face.
        do {
            const btVector3& vertex = hull.vertices[edge->getSourceVertex()];
            polygon.emplace_back(vertex.x(), vertex.y(), vertex.z());
            edge = edge->getNextEdgeOfFace();
        } while (edge != start);
        faces.push_back(std::move(polygon));
    }
    return faces;
}

btConvexHullComputer HullOf(const std::vector<Ogre::Vector3>& points) {
    btConvexHullComputer hull;
    // A stride of sizeof(Ogre::Vector3) lets the computer read x, y and z straight out of each
    // vector. A shrink and clamp of 0 leave the hull unshrunk.
    hull.compute(&points[0].x, sizeof(Ogre::Vector3), static_cast<int>(points.size()), 0.0f, 0.0f);
    return hull;
}

class ConvexCollision : public Collision {
public:
    ConvexCollision(std::unique_ptr<btCollisionShape> shape, const std::vector<Ogre::Vector3>& outlinePoints) {
        shape_ = std::move(shape);
        // The Bullet shape does the colliding; the polygons built from the outline points only
        // outline it.
        polygons_ = HullFaces(HullOf(outlinePoints));
    }
};

}  // namespace

Collision::~Collision() = default;

// Shapes without numbered parts report 0 for every part.
int Collision::CollisionID(int) const {
    return 0;
}

std::unique_ptr<Collision> CreateBox(const Ogre::Vector3& size) {
    // For example, a size of (2, 4, 6) gives half extents (1, 2, 3), and the eight corners take
    // every sign combination of ±1, ±2, ±3.
    Ogre::Vector3 half = size * 0.5f;
    std::vector<Ogre::Vector3> corners;
    for (float x : {-half.x, half.x}) {
        for (float y : {-half.y, half.y}) {
            for (float z : {-half.z, half.z}) corners.emplace_back(x, y, z);
        }
    }
    // btBoxShape takes half extents, not full edge lengths.
    return std::make_unique<ConvexCollision>(std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z)), corners);
}

std::unique_ptr<Collision> CreateCylinder(float radius, float height) {
    std::vector<Ogre::Vector3> rims;
    for (int side = 0; side < kCylinderSides; ++side) {
        // The angles are 15° apart. For example, side 6 gives 90°, which puts the rim points at
        // (±height/2, 0, radius). Each angle yields two points, 48 in all.
        float angle = 2.0f * static_cast<float>(M_PI) * static_cast<float>(side) / kCylinderSides;
        for (float x : {-height * 0.5f, height * 0.5f}) {
            rims.emplace_back(x, radius * std::cos(angle), radius * std::sin(angle));
        }
    }
    // Bullet's X-axis cylinder is the one whose axis Newton's cylinders have.
    auto shape = std::make_unique<btCylinderShapeX>(btVector3(height * 0.5f, radius, radius));
    return std::make_unique<ConvexCollision>(std::move(shape), rims);
}

std::unique_ptr<Collision> CreateConvexHull(const std::vector<Ogre::Vector3>& points) {
    if (points.size() < 4) throw platform::RuntimeError("a convex hull needs at least 4 points");
    btConvexHullComputer hull = HullOf(points);
    // Points that all lie in one plane give no faces, so they are rejected here rather than
    // producing a flat hull.
    if (hull.faces.size() == 0) throw platform::RuntimeError("the points of a convex hull all lie in one plane");
    auto shape = std::make_unique<btConvexHullShape>();
    // Only the hull's vertices go into the shape, so interior points are dropped. The bounding box
    // is recomputed once at the end instead of after every addPoint.
    for (int vertex = 0; vertex < hull.vertices.size(); ++vertex) shape->addPoint(hull.vertices[vertex], false);
    shape->recalcLocalAabb();
    // Bullet grows a hull by its margin; Newton's hulls are exactly their points.
    shape->setMargin(0.0f);
    std::vector<Ogre::Vector3> outline;
    for (int vertex = 0; vertex < hull.vertices.size(); ++vertex) {
        outline.emplace_back(hull.vertices[vertex].x(), hull.vertices[vertex].y(), hull.vertices[vertex].z());
    }
    return std::make_unique<ConvexCollision>(std::move(shape), outline);
}

TreeCollision::TreeCollision() {
    // An empty shape stands in until EndBuild, so Shape() always has something to return.
    shape_ = std::make_unique<btEmptyShape>();
}

TreeCollision::~TreeCollision() {
    // mesh_ is destroyed before the base's shape_, and the triangle shape refers to mesh_;
    // resetting shape_ here releases it first.
    shape_.reset();
}

void TreeCollision::BeginBuild() {
    vertices_.clear();
    indices_.clear();
    attributes_.clear();
    polygons_.clear();
}

void TreeCollision::AddFace(int vertexCount, const Ogre::Vector3* vertices, int faceAttribute) {
    // A polygon becomes a fan of triangles. For example, 5 vertices give (0,1,2), (0,2,3) and
    // (0,3,4); fewer than 3 vertices add nothing.
    for (int corner = 2; corner < vertexCount; ++corner) {
        for (const Ogre::Vector3* vertex : {&vertices[0], &vertices[corner - 1], &vertices[corner]}) {
            // Every corner gets a fresh vertex, so before welding the indices simply run 0, 1, 2,
            // and so on.
            indices_.push_back(static_cast<int>(vertices_.size() / 3));
            vertices_.insert(vertices_.end(), {vertex->x, vertex->y, vertex->z});
        }
        // There is one attribute per triangle, so a triangle's index is also its position in
        // attributes_.
        attributes_.push_back(faceAttribute);
        polygons_.push_back({vertices[0], vertices[corner - 1], vertices[corner]});
    }
}

void TreeCollision::EndBuild(bool optimise) {
    if (optimise) {
        // Vertices are welded by exact equality of all three floats. For example, two triangles
        // that share an edge go from 6 vertices to 4.
        std::map<std::tuple<float, float, float>, int> welded;
        std::vector<float> kept;
        for (int& index : indices_) {
            auto position = std::make_tuple(vertices_[3 * index], vertices_[3 * index + 1], vertices_[3 * index + 2]);
            // A position that has been seen before keeps the index it was given first.
            auto [place, added] = welded.emplace(position, static_cast<int>(kept.size() / 3));
            if (added) kept.insert(kept.end(), {std::get<0>(position), std::get<1>(position), std::get<2>(position)});
            index = place->second;
        }
        vertices_ = std::move(kept);
    }
    // The old shape is released before the mesh it refers to.
    shape_.reset();
    mesh_.reset();
    if (attributes_.empty()) {
        // Bullet cannot search an empty tree; an empty shape collides with nothing, as no faces would.
        shape_ = std::make_unique<btEmptyShape>();
        return;
    }
    // The mesh points straight into vertices_ and indices_, so these vectors must not change until
    // the next EndBuild.
    mesh_ = std::make_unique<btTriangleIndexVertexArray>(TriangleCount(), indices_.data(), 3 * sizeof(int),
                                                         VertexCount(), vertices_.data(), 3 * sizeof(float));
    shape_ = std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
}

int TreeCollision::CollisionID(int triangleIndex) const {
    // An out-of-range index, including the −1 that ray casts give for hits that are not on a
    // triangle, reports 0.
    if (triangleIndex < 0 || triangleIndex >= TriangleCount()) return 0;
    return attributes_[triangleIndex];
}

}  // namespace newton
