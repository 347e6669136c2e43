// Collision shapes of the Newton-shaped layer: boxes, X-axis cylinders, convex hulls and static
// triangle trees, each with the polygons that outline it for the debug view.
#pragma once

#include <OgreVector.h>

#include <memory>
#include <vector>

class btCollisionShape;
class btTriangleIndexVertexArray;

namespace newton {

// One flat face of a shape in the shape's own frame, its vertices in order around it.
using Polygon = std::vector<Ogre::Vector3>;

class Collision {
public:
    virtual ~Collision();
    Collision(const Collision&) = delete;
    Collision& operator=(const Collision&) = delete;

    btCollisionShape& Shape() const { return *shape_; }
    const std::vector<Polygon>& Polygons() const { return polygons_; }
    // Static triangle trees only ever make static bodies.
    virtual bool IsStatic() const { return false; }
    // The collision ID a ray cast reports for the part of the shape that `part` names.
    virtual int CollisionID(int part) const;

protected:
    Collision() = default;
    std::unique_ptr<btCollisionShape> shape_;
    std::vector<Polygon> polygons_;
};

// A box of full edge lengths `size`, centred on the origin.
std::unique_ptr<Collision> CreateBox(const Ogre::Vector3& size);
// A cylinder along X, centred on the origin.
std::unique_ptr<Collision> CreateCylinder(float radius, float height);
// The convex hull of the points, with no margin around it: a hull is exactly as large as its points.
std::unique_ptr<Collision> CreateConvexHull(const std::vector<Ogre::Vector3>& points);

// Level geometry: triangles added between BeginBuild and EndBuild, each with a face attribute that
// ray casts report as the collision ID of the face they hit. Only its front faces (counter-clockwise
// seen from outside) stop a ray.
class TreeCollision : public Collision {
public:
    TreeCollision();
    ~TreeCollision() override;

    void BeginBuild();
    // A convex polygon of `vertexCount` points, added as a fan of triangles.
    void AddFace(int vertexCount, const Ogre::Vector3* vertices, int faceAttribute);
    // Makes the searchable shape. Optimising welds vertices that share a position; every triangle
    // keeps its place and attribute either way.
    void EndBuild(bool optimise);

    bool IsStatic() const override { return true; }
    int CollisionID(int triangleIndex) const override;
    int TriangleCount() const { return static_cast<int>(attributes_.size()); }
    int VertexCount() const { return static_cast<int>(vertices_.size() / 3); }

private:
    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::vector<int> attributes_;
    std::unique_ptr<btTriangleIndexVertexArray> mesh_;
};

}  // namespace newton
