// Turns shapes into the engine's meshes, ready for its mesh serializer.
#pragma once

#include <OgreMesh.h>
#include <OgreSubMesh.h>

#include <cstdint>
#include <vector>

#include "tools/meshgen/shapes.h"

namespace meshgen {

// A vertex data of position, normal and one texture coordinate per vertex.
Ogre::VertexData* MakeVertexData(const std::vector<Vertex>& vertices);

// Gives the submesh a triangle list over those indices, 32-bit when `wide`, and the named material.
void SetIndices(Ogre::SubMesh& submesh, const std::vector<std::uint32_t>& indices, bool wide,
                const char* material = "BaseWhite");

// A submesh with its own vertex data; its indices widen by themselves past 65535 vertices.
Ogre::SubMesh& AddSubMesh(Ogre::Mesh& mesh, const Shape& shape, bool wideIndices = false,
                          const char* material = "BaseWhite");

// Bounds over every vertex the mesh holds.
void SetBounds(Ogre::Mesh& mesh, const std::vector<Vertex>& vertices);

// An empty mesh of that file name, made by hand rather than loaded.
Ogre::MeshPtr NewMesh(const char* name);

// A mesh of one shape in one submesh, bounded by it.
Ogre::MeshPtr SingleShapeMesh(const char* name, const Shape& shape, const char* material = "BaseWhite");

}  // namespace meshgen
