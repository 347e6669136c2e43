// The vertices and triangles of a mesh as the engine's geometry builder reads them.
#pragma once

#include <cstdint>
#include <string>

#include "quillon.h"

namespace host {

class Node;

class Geometry {
public:
    // The mesh's vertices and triangles, placed by `node`.
    static Geometry Build(const Node& node, const std::string& meshName);

    std::int32_t VertexCount() const;
    std::int32_t TriangleCount() const;
    // Selects a vertex whose coordinates VertexX/Y/Z then read.
    void SelectVertex(std::int32_t index) const;
    void SelectTriangleVertex(std::int32_t triangle, std::int32_t corner) const;
    std::int32_t TriangleIndex(std::int32_t triangle, std::int32_t corner) const;
    float VertexX() const;
    float VertexY() const;
    float VertexZ() const;

    EngineHandle Handle() const { return handle_; }

private:
    explicit Geometry(EngineHandle handle) : handle_(handle) {}

    EngineHandle handle_;
};

}  // namespace host
