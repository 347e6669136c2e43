// Walks a B3D file's chunk tree: each chunk's fields first, then whatever remains of it as nested chunks.
#include "host/b3d/b3d_reader.h"

#include <fstream>

#include "host/b3d/chunk_fields.h"
#include "host/b3d/chunk_reader.h"
#include "host/b3d/dump_printer.h"
#include "platform/runtime_error.h"

namespace b3d {
namespace {

// Versions 0 to 99 share one layout; the check divides so that negative versions pass too.
constexpr std::int32_t kVersionStep = 100;

void WalkChunks(const DumpPrinter& dump) {
    const DumpPrinter inner = dump.Nested();
    while (ChunkRemaining() != 0) {
        const std::string tag = ReadChunkHeader();
        dump.ChunkHeader(tag, ChunkRemaining());
        ReadChunkFields(tag, inner);
        WalkChunks(inner);
        LeaveChunk();
    }
}

}  // namespace

void ReadB3DFile(const std::string& fileName, bool dump) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file.is_open()) {
        throw platform::RuntimeError("Unable To Open B3D File");
    }
    ReadB3DStream(file, dump);
}

void ReadB3DStream(std::istream& stream, bool dump) {
    SetChunkSource(stream);
    if (ReadChunkHeader() != "BB3D") {
        throw platform::RuntimeError("Invalid B3D File");
    }
    if (ReadInt() / kVersionStep > 0) {
        throw platform::RuntimeError("Invalid B3D File Version");
    }
    WalkChunks(DumpPrinter(dump, ""));
    LeaveChunk();
    CloseChunkSource();
}

}  // namespace b3d
