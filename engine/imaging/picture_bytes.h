// Reading the little-endian numbers of picture headers, and expanding pixels that name colours of a palette.
#pragma once

#include <OgreImage.h>

#include <cstdint>
#include <span>
#include <string>

#include "engine/imaging/picture_codec.h"

namespace imaging {

inline std::uint16_t Little16(const unsigned char* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

inline std::uint32_t Little32(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// A palette's colours, each `entryBytes` long, blue first; its first colour is named by `first`.
struct Palette {
    std::span<const unsigned char> entries;
    std::size_t entryBytes;
    std::size_t first = 0;

    std::size_t Size() const { return entries.size() / entryBytes; }
};

// Writes the colours that `indices` name into `row`, `pixelBytes` of each entry a pixel; refuses an index
// past the palette's end.
inline void ExpandRow(const PictureCodec& codec, const Palette& palette, std::span<const unsigned char> indices,
                      std::size_t pixelBytes, unsigned char* row) {
    for (unsigned char index : indices) {
        if (index < palette.first || index - palette.first >= palette.Size()) {
            RefusePicture(codec.Format(), "a pixel names colour " + std::to_string(index) + ", which the palette of " +
                                              std::to_string(palette.Size()) + " from " + std::to_string(palette.first) +
                                              " does not hold");
        }
        const unsigned char* colour = palette.entries.data() + (index - palette.first) * palette.entryBytes;
        for (std::size_t byte = 0; byte < pixelBytes; ++byte) *row++ = colour[byte];
    }
}

}  // namespace imaging
