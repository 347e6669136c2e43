// The per-tag layouts of B3D chunks and the records they add to the model lists.
#include "host/b3d/chunk_fields.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/b3d/chunk_reader.h"
#include "host/b3d/model_lists.h"
#include "platform/runtime_error.h"

namespace b3d {
namespace {

// The wording for a counted chunk: the noun after its record count, and the line printed when its
// size is not a whole number of records.
struct RecordKind {
    std::string_view countNoun;
    std::string_view illegalLine;
};

// Reads the rest of the chunk as records of recordSize bytes when it is a whole number of them;
// otherwise reports the chunk and reads none. The count keeps the quotient either way.
template <typename Record, typename Decode>
void ReadCountedRecords(const DumpPrinter& dump, const RecordKind& kind, std::int64_t recordSize,
                        std::int32_t& count, std::vector<Record>& list, Decode decode) {
    const std::int64_t remaining = ChunkRemaining();
    const std::int64_t records = remaining / recordSize;
    count = static_cast<std::int32_t>(records);
    dump.Count(records, kind.countNoun);
    // Example: a KEYS chunk with position only has 16-byte records. With 50 bytes left, records is
    // 3 and 2 bytes are over, so the count becomes 3, the illegal line is printed and no key is
    // added.
    if (records * recordSize != remaining) {
        dump.Line(kind.illegalLine);
        return;
    }
    for (std::int64_t i = 0; i < records; ++i) {
        // Each record is taken whole before it is decoded, so decode reads only from its own
        // slice.
        FieldCursor fields = TakeBytes(recordSize);
        list.push_back(decode(fields));
    }
}

void ReadAnimation(const DumpPrinter& dump) {
    // Flags and frame rate go only to the dump; the frame count is the one value kept.
    FieldCursor fields = TakeBytes(12);
    const std::int32_t flags = fields.Int();
    const std::int32_t frames = fields.Int();
    const float frameRate = fields.Real();
    Model().frameCount = frames;
    dump.Animation(flags, frames, frameRate);
}

void ReadKeys(const DumpPrinter& dump) {
    const std::int32_t flags = ReadInt();
    const bool hasPosition = flags & 1;
    const bool hasScale = flags & 2;
    const bool hasRotation = flags & 4;
    // Four bytes of frame number plus each present part. Flags 5 (position and rotation) give 4 +
    // 12 + 16 = 32 bytes per key; other flag bits do not change the size.
    const std::int64_t recordSize = 4 + (hasPosition ? 12 : 0) + (hasScale ? 12 : 0) + (hasRotation ? 16 : 0);
    ModelLists& model = Model();
    // keyCount is overwritten by each KEYS chunk, while keys gathers the records of every such
    // chunk.
    ReadCountedRecords(dump, {" Keys", "***** Illegal Number Of Keys *****"}, recordSize, model.keyCount,
                       model.keys, [&](FieldCursor& fields) {
                           B3DKey key;
                           key.frame = fields.Int();
                           if (hasPosition) {
                               key.positionX = fields.Real();
                               key.positionY = fields.Real();
                               key.positionZ = fields.Real();
                           }
                           if (hasScale) {
                               key.scaleX = fields.Real();
                               key.scaleY = fields.Real();
                               key.scaleZ = fields.Real();
                           }
                           if (hasRotation) {
                               key.rotationW = fields.Real();
                               key.rotationX = fields.Real();
                               key.rotationY = fields.Real();
                               key.rotationZ = fields.Real();
                           }
                           return key;
                       });
}

void ReadTextures(const DumpPrinter& dump) {
    // Each entry is a NUL-terminated name and then 28 bytes: two ints and five reals. Entries are
    // read until the chunk is used up.
    while (ChunkRemaining() > 0) {
        B3DTexture texture;
        texture.fileName = ReadCString();
        FieldCursor fields = TakeBytes(28);
        texture.flags = fields.Int();
        texture.blend = fields.Int();
        texture.positionX = fields.Real();
        texture.positionY = fields.Real();
        texture.scaleX = fields.Real();
        texture.scaleY = fields.Real();
        texture.rotation = fields.Real();
        dump.Line(texture.fileName);
        Model().textures.push_back(std::move(texture));
    }
}

void ReadBrushes(const DumpPrinter& dump) {
    const std::int32_t announcedTextures = ReadInt();
    // Only counts above kMaxBrushTextures raise; negative counts pass here and are read as zero
    // below.
    if (announcedTextures > kMaxBrushTextures) {
        throw platform::RuntimeError("B3D brushes name more than 100 textures each");
    }
    const int textures = std::max(announcedTextures, 0);
    while (ChunkRemaining() > 0) {
        B3DBrush brush;
        brush.name = ReadCString();
        // For example, 2 textures make 28 + 8 = 36 bytes after the name, the last 8 being the
        // texture ids.
        FieldCursor fields = TakeBytes(28 + 4 * textures);
        brush.red = fields.Real();
        brush.green = fields.Real();
        brush.blue = fields.Real();
        brush.alpha = fields.Real();
        brush.shininess = fields.Real();
        brush.blend = fields.Int();
        brush.effects = fields.Int();
        for (int i = 0; i < textures; ++i) {
            brush.textureIds[i] = fields.Int();
        }
        dump.Line(brush.name);
        Model().brushes.push_back(std::move(brush));
    }
}

void ReadVertices(const DumpPrinter& dump) {
    FieldCursor header = TakeBytes(12);
    const std::int32_t flags = header.Int();
    const std::int32_t coordinateSets = header.Int();
    const std::int32_t coordinateSetSize = header.Int();
    // Both values are known to be non-negative after this, so their product is too.
    if (coordinateSets < 0 || coordinateSetSize < 0) {
        throw platform::RuntimeError("B3D vertices have a negative texture coordinate layout");
    }
    const bool hasNormal = flags & 1;
    const bool hasColour = flags & 2;
    // No chunk is 2^40 reals long; the cap keeps the record size from overflowing.
    const std::int64_t coordinateReals =
        std::min<std::int64_t>(std::int64_t{coordinateSets} * coordinateSetSize, std::int64_t{1} << 40);
    // Example: flags 3 with one set of 2 reals gives 12 + 8 + 12 + 16 = 48 bytes, with the normal
    // and the colour read before the coordinates.
    const std::int64_t recordSize = 12 + 4 * coordinateReals + (hasNormal ? 12 : 0) + (hasColour ? 16 : 0);
    ModelLists& model = Model();
    ReadCountedRecords(dump, {" Vertices", "***** Illegal Number Of Vertices *****"}, recordSize,
                       model.vertexCount, model.vertices, [&](FieldCursor& fields) {
                           B3DVertex vertex;
                           vertex.x = fields.Real();
                           vertex.y = fields.Real();
                           vertex.z = fields.Real();
                           if (hasNormal) {
                               vertex.normalX = fields.Real();
                               vertex.normalY = fields.Real();
                               vertex.normalZ = fields.Real();
                           }
                           if (hasColour) {
                               vertex.red = fields.Real();
                               vertex.green = fields.Real();
                               vertex.blue = fields.Real();
                               vertex.alpha = fields.Real();
                           }
                           // The texture coordinates at the end of the record are not kept.
                           return vertex;
                       });
}

void ReadTriangles(const DumpPrinter& dump) {
    // The brush id comes before the records, so it must be read before the remaining size is
    // divided up.
    ReadInt();  // The brush id is not kept.
    ModelLists& model = Model();
    ReadCountedRecords(dump, {" Triangles", "***** Illegal Number Of Triangles *****"}, 12, model.triangleCount,
                       model.triangles, [&model](FieldCursor& fields) {
                           B3DTriangle triangle;
                           for (std::int32_t& vertex : triangle.vertices) {
                               vertex = fields.Int();
                           }
                           // Each triangle keeps the vertex list length noted by the most recent
                           // MESH chunk, taken before that mesh's vertices were added.
                           triangle.meshFirstVertex = model.meshFirstVertex;
                           return triangle;
                       });
}

void ReadMesh(const DumpPrinter& dump) {
    // The mesh's vertex chunk comes after this header, so its vertices start at the end of the list.
    Model().meshFirstVertex = static_cast<std::int32_t>(Model().vertices.size());
    // Only the brush id is a field here. The rest of the MESH chunk is left to WalkChunks as
    // nested chunks, so its VRTS and TRIS chunks are read after this.
    const std::int32_t brushId = ReadInt();
    dump.Line("Brush:" + std::to_string(brushId));
}

void ReadBoneWeights(const DumpPrinter& dump) {
    ModelLists& model = Model();
    ReadCountedRecords(dump, {" Weights", "***** Illegal Number Of Bone Weights *****"}, 8, model.weightCount,
                       model.boneWeights, [](FieldCursor& fields) {
                           B3DBoneWeight weight;
                           weight.vertexId = fields.Int();
                           weight.weight = fields.Real();
                           return weight;
                       });
}

void ReadNode(const DumpPrinter& dump) {
    B3DNode node;
    node.name = ReadCString();
    // Forty bytes hold ten reals: position, scale and then rotation, with the rotation read in w,
    // x, y, z order.
    FieldCursor fields = TakeBytes(40);
    node.positionX = fields.Real();
    node.positionY = fields.Real();
    node.positionZ = fields.Real();
    node.scaleX = fields.Real();
    node.scaleY = fields.Real();
    node.scaleZ = fields.Real();
    node.rotationW = fields.Real();
    node.rotationX = fields.Real();
    node.rotationY = fields.Real();
    node.rotationZ = fields.Real();
    dump.Line("Name:" + node.name);
    Model().nodes.push_back(std::move(node));
}

// Pairs a four-character chunk tag with the function that reads that chunk's fields.
struct TagReader {
    std::string_view tag;
    void (*read)(const DumpPrinter&);
};

// Tags are looked up by a linear scan, and the first entry that matches is used.
constexpr std::array kTagReaders{
    TagReader{"ANIM", ReadAnimation}, TagReader{"KEYS", ReadKeys},      TagReader{"TEXS", ReadTextures},
    TagReader{"BRUS", ReadBrushes},   TagReader{"VRTS", ReadVertices},  TagReader{"TRIS", ReadTriangles},
    TagReader{"MESH", ReadMesh},      TagReader{"BONE", ReadBoneWeights}, TagReader{"NODE", ReadNode},
};

}  // namespace

void ReadChunkFields(std::string_view tag, const DumpPrinter& fieldDump) {
    const auto reader = std::find_if(kTagReaders.begin(), kTagReaders.end(),
                                     [&](const TagReader& candidate) { return candidate.tag == tag; });
    // An unknown tag reads no fields, so WalkChunks treats its whole content as nested chunks. For
    // a known tag, whatever bytes its reader leaves behind are walked the same way.
    if (reader != kTagReaders.end()) {
        reader->read(fieldDump);
    }
}

}  // namespace b3d
