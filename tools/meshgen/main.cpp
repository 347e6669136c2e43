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
//
// Every vertex has a position, a normal and one texture coordinate; the test meshes use "BaseWhite".
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreRoot.h>
#include <OgreSubMesh.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

struct Vertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

// Geometry of one vertex data: its vertices and the triangles over them.
struct Shape {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

Ogre::VertexData* MakeVertexData(const std::vector<Vertex>& vertices) {
    auto* data = new Ogre::VertexData();
    Ogre::VertexDeclaration* declaration = data->vertexDeclaration;
    size_t offset = 0;
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    Ogre::HardwareVertexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        declaration->getVertexSize(0), vertices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    buffer->writeData(0, buffer->getSizeInBytes(), vertices.data());
    data->vertexBufferBinding->setBinding(0, buffer);
    data->vertexStart = 0;
    data->vertexCount = vertices.size();
    return data;
}

void SetIndices(Ogre::SubMesh& submesh, const std::vector<std::uint32_t>& indices, bool wide,
                const char* material = "BaseWhite") {
    Ogre::HardwareIndexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        wide ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT, indices.size(),
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    if (wide) {
        buffer->writeData(0, buffer->getSizeInBytes(), indices.data());
    } else {
        std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        buffer->writeData(0, buffer->getSizeInBytes(), narrow.data());
    }
    submesh.indexData->indexBuffer = buffer;
    submesh.indexData->indexStart = 0;
    submesh.indexData->indexCount = indices.size();
    submesh.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    // The mesh records a material only when it exists here; the engine resolves the name on loading.
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (!materials.resourceExists(material, Ogre::RGN_DEFAULT)) materials.create(material, Ogre::RGN_DEFAULT);
    submesh.setMaterialName(material);
}

void AddSubMesh(Ogre::Mesh& mesh, const Shape& shape, bool wideIndices = false, const char* material = "BaseWhite") {
    Ogre::SubMesh* submesh = mesh.createSubMesh();
    submesh->useSharedVertices = false;
    submesh->vertexData = MakeVertexData(shape.vertices);
    SetIndices(*submesh, shape.indices, wideIndices || shape.vertices.size() > 0xFFFF, material);
}

// Bounds over every vertex the mesh holds.
void SetBounds(Ogre::Mesh& mesh, const std::vector<Vertex>& vertices) {
    Ogre::AxisAlignedBox box;
    float radius = 0.0f;
    for (const Vertex& vertex : vertices) {
        Ogre::Vector3 position(vertex.x, vertex.y, vertex.z);
        box.merge(position);
        radius = std::max(radius, position.length());
    }
    mesh._setBounds(box);
    mesh._setBoundingSphereRadius(radius);
}

Shape UnitCube() {
    Shape cube;
    // Each face: its normal and two in-face axes whose cross product is the normal, so the corners
    // below run counter-clockwise seen from outside.
    const Ogre::Vector3 normals[] = {Ogre::Vector3::UNIT_X, Ogre::Vector3::NEGATIVE_UNIT_X, Ogre::Vector3::UNIT_Y,
                                     Ogre::Vector3::NEGATIVE_UNIT_Y, Ogre::Vector3::UNIT_Z,
                                     Ogre::Vector3::NEGATIVE_UNIT_Z};
    for (const Ogre::Vector3& normal : normals) {
        Ogre::Vector3 across = normal.perpendicular();
        Ogre::Vector3 up = normal.crossProduct(across);
        auto first = static_cast<std::uint32_t>(cube.vertices.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& corner : corners) {
            Ogre::Vector3 p = (normal + across * corner[0] + up * corner[1]) * 0.5f;
            cube.vertices.push_back(
                {p.x, p.y, p.z, normal.x, normal.y, normal.z, (corner[0] + 1) * 0.5f, (1 - corner[1]) * 0.5f});
        }
        for (std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) cube.indices.push_back(first + index);
    }
    return cube;
}

// A flat, upward-facing quad from (x0, z0) to (x1, z1) as two triangles.
Shape FlatQuad(float x0, float z0, float x1, float z1) {
    return Shape{{{x0, 0, z1, 0, 1, 0, 0, 1}, {x1, 0, z1, 0, 1, 0, 1, 1}, {x1, 0, z0, 0, 1, 0, 1, 0},
                  {x0, 0, z0, 0, 1, 0, 0, 0}},
                 {0, 1, 2, 0, 2, 3}};
}

// An upward-facing grid of `cells` x `cells` quads, `size` wide, centred on the origin; the texture
// repeats every `tile` units.
Shape Grid(float size, int cells, float tile) {
    Shape grid;
    const float step = size / static_cast<float>(cells);
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            float x = -size / 2 + step * static_cast<float>(column);
            float z = -size / 2 + step * static_cast<float>(row);
            grid.vertices.push_back({x, 0, z, 0, 1, 0, x / tile, z / tile});
        }
    }
    const auto width = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(cells); ++row) {
        for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(cells); ++column) {
            std::uint32_t corner = row * width + column;
            // Counter-clockwise seen from above: +z is towards the viewer.
            for (std::uint32_t index : {corner, corner + width, corner + width + 1, corner, corner + width + 1, corner + 1})
                grid.indices.push_back(index);
        }
    }
    return grid;
}

// Rings from the zenith down below the horizon, the triangles facing the centre.
Shape Dome(float radius, float below, int sides, int rings) {
    Shape dome;
    constexpr float kHorizonV = 0.85f;
    const float lowest = -std::asin(below / radius);
    const float horizonRing = static_cast<float>(rings) * kHorizonV;
    for (int ring = 0; ring <= rings; ++ring) {
        float v = static_cast<float>(ring) / static_cast<float>(rings);
        // Elevation falls evenly from the zenith to the horizon at kHorizonV, then on to `lowest`.
        float elevation = static_cast<float>(ring) <= horizonRing
                              ? static_cast<float>(M_PI_2) * (1.0f - static_cast<float>(ring) / horizonRing)
                              : lowest * (static_cast<float>(ring) - horizonRing) / (static_cast<float>(rings) - horizonRing);
        for (int side = 0; side <= sides; ++side) {
            float u = static_cast<float>(side) / static_cast<float>(sides);
            float azimuth = 2.0f * static_cast<float>(M_PI) * u;
            Ogre::Vector3 out(std::cos(elevation) * std::cos(azimuth), std::sin(elevation),
                              std::cos(elevation) * std::sin(azimuth));
            Ogre::Vector3 p = out * radius;
            dome.vertices.push_back({p.x, p.y, p.z, -out.x, -out.y, -out.z, u, v});
        }
    }
    const auto width = static_cast<std::uint32_t>(sides + 1);
    for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(rings); ++ring) {
        for (std::uint32_t side = 0; side < static_cast<std::uint32_t>(sides); ++side) {
            std::uint32_t corner = ring * width + side;
            for (std::uint32_t index : {corner, corner + width + 1, corner + 1, corner, corner + width, corner + width + 1})
                dome.indices.push_back(index);
        }
    }
    return dome;
}

Ogre::MeshPtr NewMesh(const char* name) {
    return Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
}

Ogre::MeshPtr Box() {
    Ogre::MeshPtr mesh = NewMesh("box.mesh");
    Shape cube = UnitCube();
    AddSubMesh(*mesh, cube);
    SetBounds(*mesh, cube.vertices);
    return mesh;
}

Ogre::MeshPtr Crate() {
    Ogre::MeshPtr mesh = NewMesh("crate.mesh");
    Shape cube = UnitCube();
    AddSubMesh(*mesh, cube, false, "Quillon/Showcase/Crate");
    SetBounds(*mesh, cube.vertices);
    return mesh;
}

Ogre::MeshPtr Ground() {
    Ogre::MeshPtr mesh = NewMesh("ground.mesh");
    Shape grid = Grid(160, 80, 3);
    AddSubMesh(*mesh, grid, false, "Quillon/Showcase/Ground");
    SetBounds(*mesh, grid.vertices);
    return mesh;
}

Ogre::MeshPtr Sky() {
    Ogre::MeshPtr mesh = NewMesh("sky.mesh");
    Shape dome = Dome(900, 600, 32, 16);
    AddSubMesh(*mesh, dome, false, "Quillon/Showcase/Sky");
    SetBounds(*mesh, dome.vertices);
    return mesh;
}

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
        Ogre::MeshSerializer serializer;
        for (const Ogre::MeshPtr& mesh : {Box(), SharedVertices(), OwnVertices(), WideIndices(), Crate(), Ground(), Sky()}) {
            // Only a loaded mesh frees its submeshes and vertex data when it goes, and a manual mesh
            // counts as loaded once load() is called.
            mesh->load();
            serializer.exportMesh(mesh.get(), (folder / mesh->getName()).string());
        }
        Ogre::MeshManager::getSingleton().removeAll();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "meshgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
