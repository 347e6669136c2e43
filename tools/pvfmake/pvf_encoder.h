// PvfEncoder: cuts VideoFrames into cells, keeps the cells that changed, compressed, and saves a PVF file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/pvfmake/cell_pipeline.h"
#include "tools/pvfmake/pending_file.h"
#include "tools/pvfmake/pvf_format.h"

namespace pvf {

// One worker per core: the caller's thread decodes the video meanwhile.
unsigned DefaultWorkers();

class PvfEncoder {
public:
    // Starts the PVF file `fileName`. Encoded frames leave memory as they are done: they go into a
    // temporary file beside it, which Save completes and renames into place. `workers` threads
    // compress the cells; with 0 the calling thread does. The file's bytes are the same either way.
    explicit PvfEncoder(const std::string& fileName, unsigned workers = DefaultWorkers());
    // An encoder dropped without Save leaves no file behind.
    ~PvfEncoder() = default;

    // Encodes a VideoFrame (256 x 256 pixels, blue, green, red, 768-byte rows) and appends it. The
    // frame is copied: the caller may overwrite its buffer as soon as this returns.
    void AddFrame(const std::uint8_t* videoFrame);

    // Writes the frame count and the end marker and renames the file into place, so a failed save
    // leaves an earlier file of that name as it was. May be called again, after more frames or not.
    // Throws platform::RuntimeError: "Error writing to stream" when a write was refused, while adding
    // frames or now, or why the file cannot be made or replaced. After a failure nothing more is
    // encoded and every later Save raises the same error.
    void Save();

private:
    void WriteFinished(CellPipeline::Wait wait);
    void WriteInt(std::uint64_t offset, std::int32_t value);
    void Fail(const std::string& message);

    // The version of each cell that was stored last, which every later version is compared with;
    // older versions are never read again, so they are not kept.
    std::array<PixelBlock, kGridSize * kGridSize> lastStored_{};
    std::int32_t framesAdded_ = 0;
    std::unique_ptr<PendingFile> file_;
    // Where the next frame record goes: after the frame count and the records written so far.
    std::uint64_t recordsEnd_ = 4;
    std::int32_t framesWritten_ = 0;
    std::vector<std::uint8_t> record_;
    std::string failure_;
    // Declared last so that its workers stop before anything they might touch goes.
    CellPipeline pipeline_;
};

// Copies cell (column, row) of a VideoFrame into a block, turning blue, green, red into red, green, blue.
void CutCell(const std::uint8_t* videoFrame, int column, int row, PixelBlock& block);

// Sum of absolute differences of two blocks, byte against byte.
std::uint32_t BlockDifference(const PixelBlock& a, const PixelBlock& b);

}  // namespace pvf
