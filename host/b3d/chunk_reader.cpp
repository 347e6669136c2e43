// The chunk reader keeps the whole file in memory: B3D models are small and records decode
// straight from the bytes.
#include "host/b3d/chunk_reader.h"

#include <algorithm>
#include <array>

#include "host/b3d/model_lists.h"
#include "platform/runtime_error.h"

namespace b3d {
namespace {

// chunkEnds[1..top] hold the absolute end offsets of the open chunks, innermost at top; top is
// also how many chunks are open.
struct ChunkSource {
    std::string bytes;
    std::int64_t position = 0;
    std::array<std::int64_t, kChunkStackSize> chunkEnds{};
    int top = 0;
};

// A function-local static: every reader function shares this one source, so only one file can be
// read at a time.
ChunkSource& Source() {
    static ChunkSource source;
    return source;
}

std::string ReadRest(std::istream& stream) {
    std::string bytes;
    // Sizing the buffer up front, where the stream can tell its length, saves copying it as it grows.
    const std::streampos start = stream.tellg();
    // On a stream that cannot tell or seek, nothing is reserved and the read below still proceeds.
    if (start != std::streampos(-1) && stream.seekg(0, std::ios::end)) {
        const std::streampos end = stream.tellg();
        stream.seekg(start);
        if (end > start) {
            bytes.reserve(static_cast<std::size_t>(end - start));
        }
    }
    // Clears the failbit that a failed tell or seek leaves behind, which would otherwise stop the
    // first read.
    stream.clear();
    std::array<char, 1 << 16> block;
    // A short last block sets eof and fail, yet gcount still counts its bytes, so they are
    // appended before the loop ends.
    while (stream.read(block.data(), block.size()), stream.gcount() > 0) {
        bytes.append(block.data(), static_cast<std::size_t>(stream.gcount()));
    }
    if (stream.bad()) {
        throw platform::RuntimeError("Error reading from stream");
    }
    return bytes;
}

void RequireOpenChunk(const ChunkSource& source) {
    if (source.top == 0) {
        throw platform::RuntimeError("No B3D chunk is open");
    }
}

// Checks that count bytes from the current position exist in the file and in the open chunk.
void CheckReadable(const ChunkSource& source, std::int64_t count) {
    const std::int64_t end = source.position + count;
    if (source.position > static_cast<std::int64_t>(source.bytes.size()) ||
        end > static_cast<std::int64_t>(source.bytes.size())) {
        throw platform::RuntimeError("Error reading from stream");
    }
    if (source.top > 0 && end > source.chunkEnds[source.top]) {
        throw platform::RuntimeError("B3D chunk content runs past the end of its chunk");
    }
}

}  // namespace

void SetChunkSource(std::istream& stream) {
    ChunkSource& source = Source();
    source.bytes = ReadRest(stream);
    source.position = 0;
    source.top = 0;
    Model().Clear();
}

std::string ReadChunkHeader() {
    ChunkSource& source = Source();
    FieldCursor header = TakeBytes(8);
    std::string tag = header.Chars(4);
    const std::int32_t size = header.Int();
    if (size < 0) {
        throw platform::RuntimeError("B3D chunk " + tag + " has a negative size");
    }
    // The size counts content only, from just after the header: a header at offset 0 with size 20
    // gives end 28.
    const std::int64_t end = source.position + size;
    if (source.top > 0 && end > source.chunkEnds[source.top]) {
        throw platform::RuntimeError("B3D chunk " + tag + " ends outside the chunk holding it");
    }
    // With 99 chunks open, ++top would write entry 100, past the end of the array.
    if (source.top == kChunkStackSize - 1) {
        throw platform::RuntimeError("B3D chunks nest more than 99 deep");
    }
    source.chunkEnds[++source.top] = end;
    return tag;
}

std::int64_t ChunkRemaining() {
    const ChunkSource& source = Source();
    RequireOpenChunk(source);
    return source.chunkEnds[source.top] - source.position;
}

void LeaveChunk() {
    ChunkSource& source = Source();
    RequireOpenChunk(source);
    // Reads the innermost end, then pops it, skipping whatever content of the chunk was left
    // unread.
    source.position = source.chunkEnds[source.top--];
}

std::string ReadCString() {
    ChunkSource& source = Source();
    const std::int64_t available =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(source.bytes.size()) - source.position);
    // Both clamps keep start inside the string and available at least 0, even when the position is
    // past the end.
    const char* start = source.bytes.data() + std::min<std::int64_t>(source.position, source.bytes.size());
    const char* zero = std::find(start, start + available, '\0');
    const std::int64_t length = zero - start;
    // Takes the zero byte too; when no zero exists before the end, length+1 runs past the file and
    // TakeBytes throws before the string is built.
    TakeBytes(length + 1);
    return std::string(start, length);
}

std::int32_t ReadInt() {
    return TakeBytes(4).Int();
}

FieldCursor TakeBytes(std::int64_t count) {
    ChunkSource& source = Source();
    CheckReadable(source, count);
    const char* start = source.bytes.data() + source.position;
    source.position += count;
    // The cursor points into the source bytes, so it stays valid only until the next
    // SetChunkSource or CloseChunkSource.
    return FieldCursor(start);
}

void CloseChunkSource() {
    ChunkSource& source = Source();
    source.bytes = std::string();
    source.position = 0;
    source.top = 0;
}

}  // namespace b3d
