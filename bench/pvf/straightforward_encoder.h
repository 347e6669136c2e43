// The encoder as first written: a shared pixel block per cell and zlib's compress() per cell. Kept
// only as the yardstick the real encoder is measured against.
#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "tools/pvfmake/pvf_encoder.h"

namespace bench_pvf {

// Keeps every frame in memory as 256 cells, a 16 by 16 grid indexed column * 16 + row. Each
// incoming cell is cut from the video frame and compared with the same cell of the last stored
// frame: below the change threshold it shares that frame's pixel block, otherwise it gets its own
// block and zlib compresses it.
class StraightforwardEncoder {
public:
    void AddFrame(const std::uint8_t* videoFrame) {
        Frame frame;
        for (int column = 0; column < 16; ++column) {
            for (int row = 0; row < 16; ++row) {
                auto block = std::make_shared<pvf::PixelBlock>();
                pvf::CutCell(videoFrame, column, row, *block);
                StoredCell& cell = frame.cells[column * 16 + row];
                if (!frames_.empty()) {
                    const StoredCell& previous = frames_.back().cells[column * 16 + row];
                    // previous.pixels is never null, since every stored cell gets a block on both
                    // branches.
                    if (pvf::BlockDifference(*block, *previous.pixels) < pvf::kChangeThreshold) {
                        // Sharing means later frames compare against the last block that counted
                        // as changed, not the latest picture.
                        cell.pixels = previous.pixels;
                        cell.unchanged = true;
                        continue;
                    }
                }
                cell.pixels = block;
                cell.packed.resize(3072);
                // length goes in as the buffer's capacity and comes back as the compressed size,
                // while the buffer keeps all 3072 bytes.
                uLongf length = cell.packed.size();
                compress(cell.packed.data(), &length, block->data(), block->size());
                cell.packedLength = static_cast<std::int32_t>(length);
            }
        }
        frames_.push_back(std::move(frame));
    }

private:
    struct StoredCell {
        std::shared_ptr<pvf::PixelBlock> pixels;
        std::vector<std::uint8_t> packed;
        std::int32_t packedLength = 0;
        bool unchanged = false;
    };
    struct Frame {
        std::array<StoredCell, 256> cells;
    };
    std::vector<Frame> frames_;
};

}  // namespace bench_pvf
