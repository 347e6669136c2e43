// PvfEncoder: cuts VideoFrames into cells, keeps the cells that changed, compressed, and saves a PVF file.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tools/pvfmake/cell_compressor.h"
#include "tools/pvfmake/pvf_format.h"

namespace pvf {

using PixelBlock = std::array<std::uint8_t, kBlockBytes>;

// A stored cell: its place in the grid and its pixel block as one zlib stream. Cells that are not
// stored (unchanged since their last stored version) have no record at all.
struct Cell {
    std::uint8_t column = 0;  // cx, 0 to 15, left to right
    std::uint8_t row = 0;     // cy, 0 to 15, bottom to top as the VideoFrame rows run
    std::vector<std::uint8_t> packed;
};

// One encoded frame: its changed cells in column-major order, (0,0), (0,1), ... (15,15).
struct CellFrame {
    std::vector<Cell> changedCells;
};

class PvfEncoder {
public:
    // Encodes a VideoFrame (256 x 256 pixels, blue, green, red, 768-byte rows) and appends it. The
    // frame is copied: the caller may overwrite its buffer as soon as this returns.
    void AddFrame(const std::uint8_t* videoFrame);

    // Writes every frame as a PVF file. The file is written beside its final name and renamed over
    // it at the end, so a failed save leaves an earlier file of that name as it was. Throws
    // platform::RuntimeError: "Error writing to stream" when a write is refused.
    void Save(const std::string& fileName) const;
    // Writes the PVF bytes to a stream; throws "Error writing to stream" when the stream fails.
    void Write(std::ostream& out) const;

    const std::vector<CellFrame>& Frames() const { return frames_; }

private:
    // The version of each cell that was stored last, which every later version is compared with;
    // older versions are never read again, so they are not kept.
    std::array<PixelBlock, kGridSize * kGridSize> lastStored_{};
    std::vector<CellFrame> frames_;
    CellCompressor compressor_;
};

// Copies cell (column, row) of a VideoFrame into a block, turning blue, green, red into red, green, blue.
void CutCell(const std::uint8_t* videoFrame, int column, int row, PixelBlock& block);

// Sum of absolute differences of two blocks, byte against byte.
std::uint32_t BlockDifference(const PixelBlock& a, const PixelBlock& b);

}  // namespace pvf
