// The shape of the picture every grab hands out: 256 x 256 pixels of blue, green, red, bottom row first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace video {

inline constexpr int kFrameWidth = 256;
inline constexpr int kFrameHeight = 256;
inline constexpr int kFrameRowBytes = kFrameWidth * 3;
inline constexpr std::size_t kFrameBytes = static_cast<std::size_t>(kFrameRowBytes) * kFrameHeight;

using VideoFrame = std::array<std::uint8_t, kFrameBytes>;

}  // namespace video
