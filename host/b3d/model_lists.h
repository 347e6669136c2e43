// The process-wide lists and counts that a B3D read leaves for host code to read.
#pragma once

#include <cstdint>
#include <vector>

#include "host/b3d/records.h"

namespace b3d {

// Every list is flat: the records of all chunks of one kind in file order, whichever mesh or
// node they came from. Each count belongs to the last chunk of its kind.
struct ModelLists {
    std::vector<B3DKey> keys;
    std::vector<B3DTexture> textures;
    std::vector<B3DBrush> brushes;
    std::vector<B3DVertex> vertices;
    std::vector<B3DTriangle> triangles;
    std::vector<B3DBoneWeight> boneWeights;
    std::vector<B3DNode> nodes;

    std::int32_t frameCount = 0;
    std::int32_t keyCount = 0;
    std::int32_t vertexCount = 0;
    std::int32_t triangleCount = 0;
    std::int32_t weightCount = 0;

    // Where the vertices of the mesh read last start in `vertices`.
    std::int32_t meshFirstVertex = 0;

    void Clear();
};

// The lists of the last file read; they keep what was read before a failed read stopped.
ModelLists& Model();

}  // namespace b3d
