// PvfReader: rebuilds the frames of a PVF file one after another, holding one frame at a time.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <span>
#include <string>

#include "tools/pvfmake/pvf_format.h"

namespace pvf {

class PvfReader {
public:
    // Opens the file and reads its frame count. Throws platform::RuntimeError when the file cannot
    // be read; every later failure names the file and what is wrong with it.
    explicit PvfReader(const std::string& fileName);
    // Reads PVF bytes held in memory (copied); `name` stands for the file in messages.
    PvfReader(std::span<const std::uint8_t> bytes, const std::string& name);

    std::int32_t FrameCount() const { return frameCount_; }
    std::int32_t FramesRead() const { return framesRead_; }

    // Applies the next frame record: its cells replace theirs, the others keep their last pixels.
    // False after the last frame, once the end marker has been checked.
    bool NextFrame();

    // The current picture in VideoFrame form: blue, green, red, bottom row first.
    const std::array<std::uint8_t, kPictureBytes>& Picture() const { return picture_; }
    const PixelBlock& Block(int column, int row) const { return blocks_[column * kGridSize + row]; }

private:
    void ReadFrameCount();
    std::int32_t ReadInt(const char* what);
    [[noreturn]] void Fail(const std::string& problem) const;
    void PaintBlock(int column, int row);

    std::string fileName_;
    std::unique_ptr<std::istream> in_;
    std::int32_t frameCount_ = 0;
    std::int32_t framesRead_ = 0;
    std::array<PixelBlock, kGridSize * kGridSize> blocks_{};
    std::array<std::uint8_t, kPictureBytes> picture_{};
};

}  // namespace pvf
