// CellPipeline: compresses the changed cells of decided frames on worker threads and hands the frames
// back whole, in the order they came in.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/pvfmake/cell_compressor.h"
#include "tools/pvfmake/pvf_format.h"

namespace pvf {

// A cell to be stored: its place in the grid, its pixel block and, once compressed, its zlib stream.
struct Cell {
    std::uint8_t column = 0;  // cx, 0 to 15, left to right
    std::uint8_t row = 0;     // cy, 0 to 15, bottom to top as the VideoFrame rows run
    PixelBlock pixels{};
    std::vector<std::uint8_t> packed;
};

// One frame's changed cells in column-major order, (0,0), (0,1), ... (15,15).
using CellFrame = std::vector<Cell>;

class CellPipeline {
public:
    // With no workers every cell is compressed at once on the thread that submits it.
    explicit CellPipeline(unsigned workers);
    ~CellPipeline();
    CellPipeline(const CellPipeline&) = delete;
    CellPipeline& operator=(const CellPipeline&) = delete;

    // Queues a frame whose cells are not compressed yet.
    void Submit(CellFrame frame);

    enum class Wait { ForRoom, ForAll };
    // The finished frames at the front of the queue, in submission order. ForRoom waits only while more
    // frames are in flight than the workers can use, which keeps memory bounded; ForAll waits for every
    // frame. Throws platform::RuntimeError when a worker failed to compress a cell.
    std::vector<CellFrame> TakeFinished(Wait wait);

private:
    struct Slot {
        CellFrame frame;
        std::size_t unpacked = 0;
    };
    struct Task {
        Slot* slot;
        std::size_t begin;
        std::size_t end;
    };

    void Work();

    std::size_t inFlightLimit_;
    CellCompressor callerCompressor_;
    std::mutex mutex_;
    std::condition_variable taskReady_;
    std::condition_variable slotFinished_;
    std::deque<std::unique_ptr<Slot>> slots_;
    std::deque<Task> tasks_;
    std::size_t unfinishedSlots_ = 0;
    std::string failure_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace pvf
