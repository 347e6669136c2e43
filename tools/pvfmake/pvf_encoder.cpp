// Cell decisions in frame order, compression on the pipeline, frame records streamed to the file.
#include "tools/pvfmake/pvf_encoder.h"

#include <cstdlib>
#include <thread>

#include "platform/runtime_error.h"

namespace pvf {

namespace {

// Little-endian whatever the host: 300 becomes 2C 01 00 00 and -1 becomes FF FF FF FF.
void PutInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    out.insert(out.end(), {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                           static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)});
}

}  // namespace

// hardware_concurrency may return 0 when the count is unknown, which leaves the compressing to the
// calling thread.
unsigned DefaultWorkers() { return std::thread::hardware_concurrency(); }

void CutCell(const std::uint8_t* videoFrame, int column, int row, PixelBlock& block) {
    std::uint8_t* target = block.data();
    for (int line = 0; line < kCellSize; ++line) {
        const std::uint8_t* source = videoFrame + (row * kCellSize + line) * kPictureRowBytes + column * kCellSize * 3;
        for (int pixel = 0; pixel < kCellSize; ++pixel, source += 3, target += 3) {
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
        }
    }
}

std::uint32_t BlockDifference(const PixelBlock& a, const PixelBlock& b) {
    std::uint32_t sum = 0;
    // At most 768 * 255 = 195840, well within 32 bits; the threshold of 1500 is an average
    // difference under 2 per byte.
    for (std::size_t i = 0; i < kBlockBytes; ++i) sum += static_cast<std::uint32_t>(std::abs(a[i] - b[i]));
    return sum;
}

PvfEncoder::PvfEncoder(const std::string& fileName, unsigned workers) : pipeline_(workers) {
    // A file that cannot be made is reported by Save, where the user expects to hear about the file.
    try {
        file_ = std::make_unique<PendingFile>(fileName);
    } catch (const platform::RuntimeError& error) {
        failure_ = error.what();
    }
}

void PvfEncoder::AddFrame(const std::uint8_t* videoFrame) {
    if (!failure_.empty()) return;
    // The first frame has no stored cells to compare with, so all 256 of its cells are kept.
    const bool first = framesAdded_ == 0;
    ++framesAdded_;
    CellFrame frame;
    PixelBlock block;
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            CutCell(videoFrame, column, row, block);
            // Index column * 16 + row, the same layout PvfReader uses for its blocks.
            PixelBlock& stored = lastStored_[column * kGridSize + row];
            if (!first && BlockDifference(block, stored) < kChangeThreshold) continue;
            stored = block;
            // packed starts empty; WriteFinished writes whatever the pipeline has put in it by the
            // time the frame comes back.
            frame.push_back(Cell{static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), block, {}});
        }
    }
    pipeline_.Submit(std::move(frame));
    // Finished records are written as they come, so frames leave memory while the video is still
    // being read.
    WriteFinished(CellPipeline::Wait::ForRoom);
}

void PvfEncoder::WriteFinished(CellPipeline::Wait wait) {
    try {
        for (const CellFrame& frame : pipeline_.TakeFinished(wait)) {
            record_.clear();
            // Record layout: cell count, then for each cell its column, row, packed length and
            // packed bytes; two cells packed to 100 and 50 bytes make 4 + 2 * 12 + 150 = 178
            // bytes.
            PutInt(record_, static_cast<std::int32_t>(frame.size()));
            for (const Cell& cell : frame) {
                PutInt(record_, cell.column);
                PutInt(record_, cell.row);
                PutInt(record_, static_cast<std::int32_t>(cell.packed.size()));
                record_.insert(record_.end(), cell.packed.begin(), cell.packed.end());
            }
            file_->WriteAt(recordsEnd_, record_);
            // recordsEnd_ starts at 4, past the frame count that Save writes at offset 0.
            recordsEnd_ += record_.size();
            ++framesWritten_;
        }
    } catch (const platform::RuntimeError& error) {
        Fail(error.what());
    }
}

void PvfEncoder::WriteInt(std::uint64_t offset, std::int32_t value) {
    std::vector<std::uint8_t> bytes;
    PutInt(bytes, value);
    file_->WriteAt(offset, bytes);
}

void PvfEncoder::Save() {
    // ForAll waits until every submitted frame is written, so framesWritten_ counts them all
    // before it goes into the file.
    if (failure_.empty()) WriteFinished(CellPipeline::Wait::ForAll);
    if (failure_.empty()) {
        try {
            WriteInt(0, framesWritten_);
            // The marker sits at recordsEnd_, so frames added after this Save overwrite it and the
            // next Save writes it again past them.
            WriteInt(recordsEnd_, kEndMarker);
            file_->Publish();
        } catch (const platform::RuntimeError& error) {
            Fail(error.what());
        }
    }
    if (!failure_.empty()) throw platform::RuntimeError(failure_);
}

void PvfEncoder::Fail(const std::string& message) {
    // AddFrame and Save check failure_ before touching file_, so the null file_ left here is never
    // used.
    failure_ = message;
    // Nothing more will be written, so the partial file goes at once.
    file_.reset();
}

}  // namespace pvf
