// A reused deflate stream: reset per block instead of made and freed.
#include "tools/pvfmake/cell_compressor.h"

#include <string>

#include "platform/runtime_error.h"

namespace pvf {

// A stream that cannot start throws here, so every CellCompressor holds a working stream until its
// destructor ends it.
CellCompressor::CellCompressor() {
    if (deflateInit(&stream_, Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw platform::RuntimeError("zlib cannot start a compression stream");
    }
}

CellCompressor::~CellCompressor() { deflateEnd(&stream_); }

std::vector<std::uint8_t> CellCompressor::Compress(std::span<const std::uint8_t> input) {
    // Within deflateBound's worst case, the single Z_FINISH call below always fits in the 3072
    // bytes of scratch_.
    if (deflateBound(&stream_, static_cast<uLong>(input.size())) > scratch_.size()) {
        throw platform::RuntimeError("a cell of " + std::to_string(input.size()) + " bytes is too large to compress");
    }
    // Resetting keeps the stream's memory but starts a new header, so each block comes out as a
    // complete zlib stream.
    deflateReset(&stream_);
    stream_.next_in = const_cast<Bytef*>(input.data());
    stream_.avail_in = static_cast<uInt>(input.size());
    stream_.next_out = scratch_.data();
    stream_.avail_out = static_cast<uInt>(scratch_.size());
    int result = deflate(&stream_, Z_FINISH);
    if (result != Z_STREAM_END) {
        throw platform::RuntimeError("zlib failed to compress a cell (code " + std::to_string(result) + ")");
    }
    // total_out counts from the reset, so it is this block's length alone.
    return std::vector<std::uint8_t>(scratch_.begin(), scratch_.begin() + stream_.total_out);
}

}  // namespace pvf
