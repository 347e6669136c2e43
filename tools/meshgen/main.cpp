// meshgen: writes the test and sample meshes into a folder with the engine's mesh serializer.
//
//   box.mesh              a unit cube centred on the origin (24 vertices, 12 triangles, one submesh)
//   shared_vertices.mesh  a 2 x 2 quad at y = 0 facing up, as two submeshes of one triangle each
//                         that share one vertex data of 4 vertices
//   own_vertices.mesh     two submeshes with their own vertex data: a triangle at x -2..-1 and a
//                         quad of 2 triangles at x 1..2 (3 + 4 vertices), all at y = 0 facing up
//   wide_indices.mesh     the 2 x 2 quad of shared_vertices.mesh in one submesh with 32-bit indices
//   crate.mesh            box.mesh with the material "Quillon/Showcase/Crate"
//   ground.mesh           a 160 x 160 plane at y = 0 facing up, 80 x 80 quads (fine enough for a
//                         spotlight's pool of light), texture repeated every 3 units; "Quillon/Showcase/Ground"
//   sky.mesh              a dome of radius 900 seen from inside, down to 600 below the horizon; u goes
//                         round it, v from the zenith (0) to the horizon (0.85) and below; "Quillon/Showcase/Sky"
//   sphere.mesh           a UV sphere of radius 1 centred on the origin, 32 sides x 16 rings; u goes round
//                         the Y axis, v from the top (0) to the bottom (1)
//   cylinder.mesh         a closed cylinder of radius 1 and length 2 along X, centred on the origin, 32
//                         sides: the shape and axis of a physics cylinder of radius 1 and height 2
//   figure.mesh           a figure about 1.8 tall standing on y = 0 and facing +Z, of boxes, cylinders
//   figure.skeleton       and spheres in four materials "Quillon/Figure/..."; each part follows one of
//                         the bones Hips, Spine, Head, LeftArm, RightArm, LeftThigh, RightThigh,
//                         LeftShin and RightShin, and the skeleton's animation "Walk" is a 2-second
//                         stride in place that loops cleanly
//
// Every vertex has a position, a normal and one texture coordinate; the test meshes, the sphere and the
// cylinder use "BaseWhite". Every mesh carries its edge lists, from which stencil shadows are drawn.
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreRoot.h>
#include <OgreSkeletonManager.h>
#include <OgreSkeletonSerializer.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "tools/meshgen/figure.h"
#include "tools/meshgen/mesh_building.h"
#include "tools/meshgen/shapes.h"

namespace {

using namespace meshgen;

Ogre::MeshPtr SharedVertices() {
    Ogre::MeshPtr mesh = NewMesh("shared_vertices.mesh");
    Shape quad = FlatQuad(-1, -1, 1, 1);
    mesh->sharedVertexData = MakeVertexData(quad.vertices);
    for (int half = 0; half < 2; ++half) {
        Ogre::SubMesh* submesh = mesh->createSubMesh();
        submesh->useSharedVertices = true;
        SetIndices(*submesh, {quad.indices.begin() + 3 * half, quad.indices.begin() + 3 * half + 3}, false);
    }
    SetBounds(*mesh, quad.vertices);
    return mesh;
}

Ogre::MeshPtr OwnVertices() {
    Ogre::MeshPtr mesh = NewMesh("own_vertices.mesh");
    Shape triangle = FlatQuad(-2, -1, -1, 1);
    triangle.vertices.pop_back();
    triangle.indices.resize(3);
    Shape quad = FlatQuad(1, -1, 2, 1);
    AddSubMesh(*mesh, triangle);
    AddSubMesh(*mesh, quad);
    std::vector<Vertex> all = triangle.vertices;
    all.insert(all.end(), quad.vertices.begin(), quad.vertices.end());
    SetBounds(*mesh, all);
    return mesh;
}

Ogre::MeshPtr WideIndices() {
    Ogre::MeshPtr mesh = NewMesh("wide_indices.mesh");
    Shape quad = FlatQuad(-1, -1, 1, 1);
    AddSubMesh(*mesh, quad, true);
    SetBounds(*mesh, quad.vertices);
    return mesh;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: meshgen OUTPUT_FOLDER\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    try {
        std::filesystem::create_directories(folder);
        // The serializer reports to the engine's log; keep it off the console and off the disk.
        Ogre::LogManager logs;
        logs.createLog("meshgen.log", true, false, true);
        Ogre::Root root("", "", "");
        Ogre::DefaultHardwareBufferManager buffers;
        const Figure figure = WalkingFigure();
        Ogre::SkeletonSerializer().exportSkeleton(figure.skeleton.get(), (folder / figure.skeleton->getName()).string());
        Ogre::MeshSerializer serializer;
        for (const Ogre::MeshPtr& mesh :
             {SingleShapeMesh("box.mesh", UnitCube()), SharedVertices(), OwnVertices(), WideIndices(),
              SingleShapeMesh("crate.mesh", UnitCube(), "Quillon/Showcase/Crate"),
              SingleShapeMesh("ground.mesh", Grid(160, 80, 3), "Quillon/Showcase/Ground"),
              SingleShapeMesh("sky.mesh", Dome(900, 600, 32, 16), "Quillon/Showcase/Sky"),
              SingleShapeMesh("sphere.mesh", Sphere(1, 32, 16)), SingleShapeMesh("cylinder.mesh", Cylinder(1, 2, 32)),
              figure.mesh}) {
            // Only a loaded mesh frees its submeshes and vertex data when it goes, and a manual mesh
            // counts as loaded once load() is called.
            mesh->load();
            // Stencil shadows are drawn from a mesh's edge lists, and the engine builds none for a mesh
            // file that has none: it expects them written with the mesh.
            mesh->buildEdgeList();
            serializer.exportMesh(mesh.get(), (folder / mesh->getName()).string());
        }
        Ogre::MeshManager::getSingleton().removeAll();
        Ogre::SkeletonManager::getSingleton().removeAll();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "meshgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
