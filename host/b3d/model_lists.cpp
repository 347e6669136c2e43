// The process-wide model lists, made on first use so that no start-up order matters.
#include "host/b3d/model_lists.h"

namespace b3d {

// The lists keep their capacity, so reading model after model does not allocate afresh each time.
void ModelLists::Clear() {
    keys.clear();
    textures.clear();
    brushes.clear();
    vertices.clear();
    triangles.clear();
    boneWeights.clear();
    nodes.clear();
    frameCount = 0;
    keyCount = 0;
    vertexCount = 0;
    triangleCount = 0;
    weightCount = 0;
    meshFirstVertex = 0;
}

ModelLists& Model() {
    static ModelLists lists;
    return lists;
}

}  // namespace b3d
