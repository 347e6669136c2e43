// The process-wide B3D chunk reader: the current source, its position and the stack of open chunks.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "host/b3d/field_cursor.h"

namespace b3d {

// Entry 0 of the stack is never used, so at most 99 chunks are open at once.
inline constexpr int kChunkStackSize = 100;

// Takes the rest of the stream as the current source; empties the chunk stack and the model lists.
void SetChunkSource(std::istream& stream);

// Reads an 8-byte chunk header, opens the chunk and returns its four-character tag. A chunk
// with a negative size, one that would end outside the chunk holding it, or a hundredth open
// chunk is rejected with a run-time error.
std::string ReadChunkHeader();

// Bytes between the current position and the end of the innermost open chunk.
std::int64_t ChunkRemaining();

// Moves to the end of the innermost open chunk, whatever was read of it, and closes it.
void LeaveChunk();

// Reads bytes up to and including a zero byte and returns those before it.
std::string ReadCString();

std::int32_t ReadInt();

// Takes the next count bytes for decoding. Reading past the end of the source raises
// "Error reading from stream"; reading past the end of the innermost open chunk raises its own
// run-time error, so a malformed chunk can never make the reader wander into its neighbours.
FieldCursor TakeBytes(std::int64_t count);

// Forgets the source once a file has been read.
void CloseChunkSource();

}  // namespace b3d
