// Cell encoding and the PVF file writer.
#include "tools/pvfmake/pvf_encoder.h"

#include <cstdlib>

#include "platform/runtime_error.h"
#include "tools/pvfmake/replace_file.h"

namespace pvf {

namespace {

void WriteInt(std::ostream& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    const char bytes[4] = {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
                           static_cast<char>(bits >> 24)};
    out.write(bytes, 4);
}

}  // namespace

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
    for (std::size_t i = 0; i < kBlockBytes; ++i) sum += static_cast<std::uint32_t>(std::abs(a[i] - b[i]));
    return sum;
}

void PvfEncoder::AddFrame(const std::uint8_t* videoFrame) {
    const bool first = frames_.empty();
    CellFrame frame;
    PixelBlock block;
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            CutCell(videoFrame, column, row, block);
            PixelBlock& stored = lastStored_[column * kGridSize + row];
            if (!first && BlockDifference(block, stored) < kChangeThreshold) continue;
            stored = block;
            frame.changedCells.push_back(Cell{static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row),
                                              compressor_.Compress(block)});
        }
    }
    frame.changedCells.shrink_to_fit();
    frames_.push_back(std::move(frame));
}

void PvfEncoder::Write(std::ostream& out) const {
    WriteInt(out, static_cast<std::int32_t>(frames_.size()));
    for (const CellFrame& frame : frames_) {
        WriteInt(out, static_cast<std::int32_t>(frame.changedCells.size()));
        for (const Cell& cell : frame.changedCells) {
            WriteInt(out, cell.column);
            WriteInt(out, cell.row);
            WriteInt(out, static_cast<std::int32_t>(cell.packed.size()));
            out.write(reinterpret_cast<const char*>(cell.packed.data()), static_cast<std::streamsize>(cell.packed.size()));
        }
        if (!out) throw platform::RuntimeError("Error writing to stream");
    }
    WriteInt(out, kEndMarker);
    out.flush();
    if (!out) throw platform::RuntimeError("Error writing to stream");
}

void PvfEncoder::Save(const std::string& fileName) const {
    ReplaceFile(fileName, [this](std::ostream& out) { Write(out); });
}

}  // namespace pvf
