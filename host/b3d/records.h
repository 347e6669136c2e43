// The records a B3D model file holds, one type per list the reader fills.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace b3d {

struct B3DKey {
    std::int32_t frame = 0;
    float positionX = 0, positionY = 0, positionZ = 0;
    float scaleX = 0, scaleY = 0, scaleZ = 0;
    float rotationW = 0, rotationX = 0, rotationY = 0, rotationZ = 0;
};

struct B3DTexture {
    std::string fileName;
    std::int32_t flags = 0;
    std::int32_t blend = 0;
    float positionX = 0, positionY = 0;
    float scaleX = 0, scaleY = 0;
    float rotation = 0;
};

// A brush names at most this many textures.
inline constexpr int kMaxBrushTextures = 100;

struct B3DBrush {
    std::string name;
    float red = 0, green = 0, blue = 0, alpha = 0;
    float shininess = 0;
    std::int32_t blend = 0;
    std::int32_t effects = 0;
    std::array<std::int32_t, kMaxBrushTextures> textureIds{};
};

struct B3DVertex {
    float x = 0, y = 0, z = 0;
    float normalX = 0, normalY = 0, normalZ = 0;
    float red = 0, green = 0, blue = 0, alpha = 0;
};

struct B3DTriangle {
    std::array<std::int32_t, 3> vertices{};
    // Where the triangle's mesh starts in the vertex list: its vertex numbers count from there.
    std::int32_t meshFirstVertex = 0;
};

struct B3DBoneWeight {
    std::int32_t vertexId = 0;
    float weight = 0;
};

struct B3DNode {
    std::string name;
    float positionX = 0, positionY = 0, positionZ = 0;
    float scaleX = 0, scaleY = 0, scaleZ = 0;
    float rotationW = 0, rotationX = 0, rotationY = 0, rotationZ = 0;
};

}  // namespace b3d
