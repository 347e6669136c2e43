// b3ddump: prints the chunk tree of a B3D model file and how many records of each kind it holds.
#include <cstdio>
#include <string>

#include "host/b3d/b3d_reader.h"
#include "host/b3d/model_lists.h"
#include "platform/console.h"
#include "platform/runtime_error.h"

namespace {

// Prints one "Label: count" line per model list, in a fixed order from Keys to Nodes.
void PrintListSizes(const b3d::ModelLists& model) {
    const struct {
        const char* label;
        std::size_t size;
    } lists[] = {
        {"Keys", model.keys.size()},           {"Textures", model.textures.size()},
        {"Brushes", model.brushes.size()},     {"Vertices", model.vertices.size()},
        {"Triangles", model.triangles.size()}, {"Bone weights", model.boneWeights.size()},
        {"Nodes", model.nodes.size()},
    };
    for (const auto& list : lists) {
        platform::PrintLine(std::string(list.label) + ": " + std::to_string(list.size));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: b3ddump FILE\n");
        return 2;
    }
    try {
        // Only a RuntimeError is caught. On success, the counts printed come from b3d::Model(),
        // not from this call.
        b3d::ReadB3DFile(argv[1], true);
    } catch (const platform::RuntimeError& error) {
        // The failing path comes before the reader's message, and the exit status is 1.
        std::fprintf(stderr, "b3ddump: %s: %s\n", argv[1], error.what());
        return 1;
    }
    PrintListSizes(b3d::Model());
    return 0;
}
