// Compresses pixel blocks one by one into complete zlib streams, reusing one deflate stream.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <zlib.h>

namespace pvf {

// Writes the same bytes as zlib's compress() at the default level. Making and freeing a stream per
// call, as compress() does, costs far more than the compression of a small block itself.
class CellCompressor {
public:
    CellCompressor();
    ~CellCompressor();
    CellCompressor(const CellCompressor&) = delete;
    CellCompressor& operator=(const CellCompressor&) = delete;

    // The zlib stream of `input`, at its exact length.
    std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> input);

private:
    z_stream stream_{};
    // Room for the zlib stream of any block up to a few kilobytes; the result is copied out at its length.
    std::array<std::uint8_t, 3072> scratch_{};
};

}  // namespace pvf
