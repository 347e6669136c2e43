// The fixed geometry of PVF files: 256 x 256 pictures cut into a 16 x 16 grid of 16 x 16-pixel cells.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pvf {

inline constexpr int kGridSize = 16;
inline constexpr int kCellSize = 16;
inline constexpr int kPictureSize = kGridSize * kCellSize;
inline constexpr int kPictureRowBytes = kPictureSize * 3;
inline constexpr std::size_t kPictureBytes = static_cast<std::size_t>(kPictureRowBytes) * kPictureSize;
// A cell's pixel block: 16 lines of 16 pixels, red, green, blue.
inline constexpr int kBlockLineBytes = kCellSize * 3;
inline constexpr std::size_t kBlockBytes = static_cast<std::size_t>(kBlockLineBytes) * kCellSize;
using PixelBlock = std::array<std::uint8_t, kBlockBytes>;
// A cell whose bytes differ from the version last stored by less than this in sum is not stored again.
inline constexpr std::uint32_t kChangeThreshold = 1500;
inline constexpr std::int32_t kEndMarker = -1;

}  // namespace pvf
