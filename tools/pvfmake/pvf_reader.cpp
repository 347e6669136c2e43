// Reading PVF frame records and inflating their cells into the grid of pixel blocks.
#include "tools/pvfmake/pvf_reader.h"

#include <zlib.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/runtime_error.h"

namespace pvf {

PvfReader::PvfReader(const std::string& fileName)
    : fileName_(fileName), in_(std::make_unique<std::ifstream>(fileName, std::ios::binary)) {
    // A file that cannot be opened is reported before any read, with a message that does not call
    // it malformed.
    if (!*in_) throw platform::RuntimeError("Cannot open \"" + fileName + "\"");
    ReadFrameCount();
}

PvfReader::PvfReader(std::span<const std::uint8_t> bytes, const std::string& name)
    : fileName_(name),
      in_(std::make_unique<std::istringstream>(std::string(bytes.begin(), bytes.end()), std::ios::binary)) {
    ReadFrameCount();
}

void PvfReader::ReadFrameCount() {
    frameCount_ = ReadInt("the frame count");
    if (frameCount_ < 0) Fail("a negative frame count");
}

bool PvfReader::NextFrame() {
    // After the last record the next call checks the end marker and moves framesRead_ past
    // frameCount_, so later calls return false without reading.
    if (framesRead_ == frameCount_) {
        if (ReadInt("the end marker") != kEndMarker) Fail("no end marker after the last frame");
        ++framesRead_;
        return false;
    }
    if (framesRead_ > frameCount_) return false;
    const std::int32_t cells = ReadInt("a changed-cell count");
    // A record can change at most the 256 cells of the grid; any other count means the file is
    // corrupt.
    if (cells < 0 || cells > kGridSize * kGridSize) Fail("a changed-cell count of " + std::to_string(cells));
    std::vector<std::uint8_t> packed;
    for (std::int32_t i = 0; i < cells; ++i) {
        const std::int32_t column = ReadInt("a cell column");
        const std::int32_t row = ReadInt("a cell row");
        const std::int32_t length = ReadInt("a compressed length");
        if (column < 0 || column >= kGridSize || row < 0 || row >= kGridSize) {
            Fail("a cell at (" + std::to_string(column) + ", " + std::to_string(row) + ")");
        }
        // Caps the length at 1 << 20 bytes, so a corrupt length cannot make the resize below ask
        // for up to 2 GiB.
        if (length < 0 || length > 1 << 20) Fail("a compressed length of " + std::to_string(length));
        packed.resize(static_cast<std::size_t>(length));
        if (!in_->read(reinterpret_cast<char*>(packed.data()), length)) Fail("a cell cut short");
        // Fail never returns, so column and row are in range here; a cell listed twice in one
        // record just replaces itself.
        PixelBlock& block = blocks_[column * kGridSize + row];
        uLongf inflated = block.size();
        // Exactly 768 bytes must come out; a shorter result would leave the old tail of the block
        // in place.
        if (uncompress(block.data(), &inflated, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
            inflated != block.size()) {
            Fail("a cell whose data does not inflate to " + std::to_string(kBlockBytes) + " bytes");
        }
        // Only cells in this record are repainted; the rest of picture_ keeps the pixels of
        // earlier frames.
        PaintBlock(column, row);
    }
    ++framesRead_;
    return true;
}

std::int32_t PvfReader::ReadInt(const char* what) {
    unsigned char bytes[4];
    if (!in_->read(reinterpret_cast<char*>(bytes), 4)) Fail(std::string("the file ends before ") + what);
    // The top byte is widened to unsigned before its shift, so a byte of 0x80 or more does not
    // shift into the sign bit of int.
    return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
}

void PvfReader::Fail(const std::string& problem) const {
    // framesRead_ + 1 names the record being read; a bad end marker is reported as frame count +
    // 1.
    throw platform::RuntimeError("\"" + fileName_ + "\" is not a valid PVF file: " + problem + " in frame " +
                                 std::to_string(framesRead_ + 1));
}

void PvfReader::PaintBlock(int column, int row) {
    const PixelBlock& block = Block(column, row);
    for (int line = 0; line < kCellSize; ++line) {
        std::uint8_t* target = picture_.data() + (row * kCellSize + line) * kPictureRowBytes + column * kCellSize * 3;
        const std::uint8_t* source = block.data() + line * kBlockLineBytes;
        for (int pixel = 0; pixel < kCellSize; ++pixel, source += 3, target += 3) {
            // The reverse of CutCell at the same offsets: red, green, blue go back to blue, green,
            // red, so picture_ has the layout the encoder read.
            target[0] = source[2];
            target[1] = source[1];
            target[2] = source[0];
        }
    }
}

}  // namespace pvf
