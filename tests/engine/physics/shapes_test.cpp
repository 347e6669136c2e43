// Collision shapes of meshes, made inside an engine started through the static library.
#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <array>

#include "engine/core/entities.h"
#include "engine/core/nodes.h"
#include "engine/physics/bodies.h"
#include "engine/physics/collision_shapes.h"
#include "engine/physics/mesh_source.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/picking.h"
#include "platform/runtime_error.h"
#include "tests/engine/internal_engine_fixture.h"

namespace {

class Shapes : public InternalEngineTest {
protected:
    // InitPhysics must return 1 here, before any test calls RequireWorld for the world.
    void SetUp() override {
        InternalEngineTest::SetUp();
        ASSERT_EQ(physics::InitPhysics(&Camera()), 1);
    }

    // A node showing the mesh, scaled by `scale`, under a parent scaled by `parentScale`.
    Ogre::SceneNode& MeshNode(const char* mesh, const Ogre::Vector3& scale,
                              const Ogre::Vector3& parentScale = Ogre::Vector3::UNIT_SCALE) {
        // The counter keeps parent, node and entity names distinct when one test shows the same
        // mesh on several nodes.
        std::string name = std::string(mesh) + std::to_string(++nodes_);
        Ogre::SceneNode* parent = core::CreateSceneNode((name + "parent").c_str());
        // The parent gets `parentScale` and the child its own `scale`; the first test shows that
        // only the child's scale reaches the shapes.
        parent->setScale(parentScale);
        Ogre::SceneNode* node = core::AddChildNode(*parent, name.c_str());
        core::AttachObject(*node, *core::CreateEntity(name.c_str(), mesh));
        node->setScale(scale);
        return *node;
    }

    // Where a segment from `start` to `end` first meets a body.
    std::optional<physics::PickHit> FirstHit(const Ogre::Vector3& start, const Ogre::Vector3& end) {
        // All hits along the segment are gathered, then the nearest is taken, with null meaning
        // none. The hit is returned by value, so the result does not point into `hits`.
        auto hits = physics::CastSegment(physics::RequireWorld(), start, end);
        const physics::PickHit* nearest = physics::NearestHit(hits);
        if (nearest == nullptr) return std::nullopt;
        return *nearest;
    }

    int nodes_ = 0;
};

using Triangle = std::array<Ogre::Vector3, 3>;

// The callback gets each triangle's corners already scaled; its int argument is ignored here.
std::vector<Triangle> TrianglesOf(Ogre::SceneNode& node) {
    std::vector<Triangle> triangles;
    physics::ForEachScaledTriangle(node, [&](const Ogre::Vector3 (&corners)[3], int) {
        triangles.push_back({corners[0], corners[1], corners[2]});
    });
    return triangles;
}

TEST_F(Shapes, ANodesOwnScaleWidensItsShapesButNotItsParentsScale) {
    Ogre::SceneNode& wide = MeshNode("box.mesh", Ogre::Vector3(2, 1, 1), Ogre::Vector3(3, 3, 3));
    physics::CreateBody(physics::RequireWorld(), physics::CollisionHull(physics::RequireWorld(), wide));
    // The segment runs 20 units from x = 10 to x = -10, so the hit x is 10 - 20 × parameter. Node
    // scale 2 on a half-width of 0.5 puts the face at x = 1, where the parent's 3 would have moved
    // it to 3.
    auto hull = FirstHit(Ogre::Vector3(10, 0, 0), Ogre::Vector3(-10, 0, 0));
    ASSERT_TRUE(hull);
    EXPECT_NEAR(10 - 20 * hull->parameter, 1.0f, 1e-3) << "the unit cube, twice as wide on x";
    auto across = FirstHit(Ogre::Vector3(0, 0, 10), Ogre::Vector3(0, 0, -10));
    ASSERT_TRUE(across);
    EXPECT_NEAR(10 - 20 * across->parameter, 0.5f, 1e-3) << "and as deep as before on z";

    // No parent scale this time. A box gives 12 triangles, two per face, and node scale 2 puts the
    // widest corners at |x| = 1.
    Ogre::SceneNode& flat = MeshNode("box.mesh", Ogre::Vector3(2, 1, 1));
    auto triangles = TrianglesOf(flat);
    float widest = 0;
    for (const Triangle& triangle : triangles) {
        for (const Ogre::Vector3& corner : triangle) widest = std::max(widest, std::abs(corner.x));
    }
    EXPECT_EQ(triangles.size(), 12u);
    EXPECT_EQ(widest, 1.0f) << "a static mesh is scaled the same way";
}

TEST_F(Shapes, SharedVerticesCountOnceInAHull) {
    // A hull keeps each distinct position once: 4 for the mesh that shares its vertices, 7 for the
    // one whose submeshes keep their own.
    EXPECT_EQ(physics::ScaledVertices(MeshNode("shared_vertices.mesh", Ogre::Vector3::UNIT_SCALE)).size(), 4u);
    EXPECT_EQ(physics::ScaledVertices(MeshNode("own_vertices.mesh", Ogre::Vector3::UNIT_SCALE)).size(), 7u);
}

TEST_F(Shapes, StaticMeshFacesCarryTheirSubmeshNumbers) {
    Ogre::SceneNode& node = MeshNode("own_vertices.mesh", Ogre::Vector3::UNIT_SCALE);
    physics::CreateBody(physics::RequireWorld(), physics::CollisionStatic(physics::RequireWorld(), node, true));
    auto triangles = TrianglesOf(node);
    ASSERT_EQ(triangles.size(), 3u);
    for (const Triangle& triangle : triangles) {
        // A vertical segment from 5 above to 5 below the centroid lands on that triangle, so the
        // hit's collisionID must be its submesh's index.
        Ogre::Vector3 centre = (triangle[0] + triangle[1] + triangle[2]) / 3.0f;
        auto hit = FirstHit(centre + Ogre::Vector3(0, 5, 0), centre - Ogre::Vector3(0, 5, 0));
        ASSERT_TRUE(hit);
        // The mesh's first submesh lies at negative x, its second at positive x.
        EXPECT_EQ(hit->collisionID, centre.x < 0 ? 0 : 1) << centre;
    }
}

// A mesh of three submeshes, one upward-facing triangle each, centred at x = -4, 0 and 4.
void MakeThreePartMesh(Ogre::SceneManager& scene, const char* meshName) {
    // Each begin/end section of a ManualObject becomes one submesh, in order, when converted, and
    // indices 0, 1, 2 count within the section. The corners' winding gives the normal (0, 4, 0),
    // which points up.
    Ogre::ManualObject* parts = scene.createManualObject();
    for (float x : {-4.0f, 0.0f, 4.0f}) {
        parts->begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
        parts->position(x - 1, 0, 1);
        parts->position(x + 1, 0, 1);
        parts->position(x, 0, -1);
        parts->triangle(0, 1, 2);
        parts->end();
    }
    parts->convertToMesh(meshName);
    // The mesh stays registered under `meshName` after the manual object that built it is
    // destroyed.
    scene.destroyManualObject(parts);
}

TEST_F(Shapes, EveryStaticMeshFaceCarriesItsOwnSubmeshsNumber) {
    MakeThreePartMesh(Scene(), "three_parts.mesh");
    Ogre::SceneNode& node = MeshNode("three_parts.mesh", Ogre::Vector3::UNIT_SCALE);
    physics::CreateBody(physics::RequireWorld(), physics::CollisionStatic(physics::RequireWorld(), node, false));
    for (int part = 0; part < 3; ++part) {
        // Gives x = -4, 0, 4. At z = 0 each triangle is 1 wide about its x, so (x, 0, 0) lies
        // inside it.
        const Ogre::Vector3 centre(-4.0f + static_cast<float>(4 * part), 0, 0);
        auto hit = FirstHit(centre + Ogre::Vector3(0, 5, 0), centre - Ogre::Vector3(0, 5, 0));
        ASSERT_TRUE(hit) << "part " << part;
        EXPECT_EQ(hit->collisionID, part);
    }
}

TEST_F(Shapes, WideAndNarrowIndicesGiveTheSameTriangles) {
    Ogre::SceneNode& narrow = MeshNode("shared_vertices.mesh", Ogre::Vector3::UNIT_SCALE);
    Ogre::SceneNode& wide = MeshNode("wide_indices.mesh", Ogre::Vector3::UNIT_SCALE);
    // MeshNode attaches exactly one entity, so object 0 is that entity.
    const Ogre::Mesh& wideMesh = *static_cast<Ogre::Entity*>(wide.getAttachedObject(0))->getMesh();
    // These checks confirm that the two meshes really use 32-bit and 16-bit indices, so the
    // comparison covers both ways of reading indices.
    ASSERT_EQ(wideMesh.getSubMesh(0)->indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_32BIT);
    const Ogre::Mesh& narrowMesh = *static_cast<Ogre::Entity*>(narrow.getAttachedObject(0))->getMesh();
    ASSERT_EQ(narrowMesh.getSubMesh(0)->indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_16BIT);
    auto narrowTriangles = TrianglesOf(narrow);
    auto wideTriangles = TrianglesOf(wide);
    ASSERT_EQ(narrowTriangles.size(), 2u);
    // Corners are compared exactly, in the same order.
    EXPECT_EQ(narrowTriangles, wideTriangles);
}

TEST_F(Shapes, ANodeWithoutAnEntityHasNoMeshToShape) {
    Ogre::SceneNode* bare = core::CreateSceneNode("bare");
    // A node with no entity has no mesh, and both shape builders throw RuntimeError for it.
    EXPECT_THROW(physics::CollisionHull(physics::RequireWorld(), *bare), platform::RuntimeError);
    EXPECT_THROW(physics::CollisionStatic(physics::RequireWorld(), *bare, false), platform::RuntimeError);
}

}  // namespace
