// BMP pictures for the engine, read by a reader of our own.
#include "engine/imaging/bmp_codec.h"

#include <OgreImage.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "engine/imaging/picture_bytes.h"

namespace imaging {

namespace {

// The BMP file header's length; the information header starts right after it, led by its own
// length in four bytes.
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;  // the oldest header: 16-bit sizes, 3-byte palette colours
// The only information header lengths ReadLayout accepts; magicNumberToFileExt also claims a file
// only with one of these.
constexpr std::array<std::uint32_t, 6> kInfoHeaderBytes = {kCoreHeaderBytes, 40, 52, 56, 108, 124};
// Compression codes from the header: none, and colour masks without or with an alpha mask.
constexpr std::uint32_t kPlain = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

// What ReadLayout takes from the headers for Decode; fields the core header lacks stay zero, so
// its compression reads as plain and coloursUsed as a full palette.
struct Layout {
    std::int64_t width;
    std::int64_t height;  // negative: the top row comes first
    std::uint32_t bits;
    std::uint32_t compression;
    std::uint32_t coloursUsed;
    // File offset of the palette: just past the information header, and past the masks too when
    // these follow a 40-byte header.
    std::size_t paletteAt;
    std::size_t paletteEntryBytes;
    std::array<std::uint32_t, 4> masks;  // red, green, blue, alpha
};

bool KnownInfoHeader(std::uint32_t bytes) {
    return std::find(kInfoHeaderBytes.begin(), kInfoHeaderBytes.end(), bytes) != kInfoHeaderBytes.end();
}

// Checks only that each byte it reads is in the file; Decode checks the values it returns.
Layout ReadLayout(const BmpCodec& codec, std::span<const unsigned char> file) {
    const auto ended = [&] { RefusePicture(codec.Format(), "the file ends inside the header"); };
    // 18 bytes hold the file header and the information header's length.
    if (file.size() < kFileHeaderBytes + 4) ended();
    const std::uint32_t infoBytes = Little32(&file[kFileHeaderBytes]);
    if (!KnownInfoHeader(infoBytes)) {
        RefusePicture(codec.Format(), "an information header of " + std::to_string(infoBytes) + " bytes is not one this reader knows");
    }
    // The whole information header must be present before any field of it is read.
    if (file.size() < kFileHeaderBytes + infoBytes) ended();
    const unsigned char* info = &file[kFileHeaderBytes];
    Layout layout{};
    layout.paletteAt = kFileHeaderBytes + infoBytes;
    // The core header's sizes are unsigned 16-bit, so its height is never negative and its rows
    // are always stored bottom up.
    if (infoBytes == kCoreHeaderBytes) {
        layout.width = Little16(info + 4);
        layout.height = Little16(info + 6);
        layout.bits = Little16(info + 10);
        layout.paletteEntryBytes = 3;
        return layout;
    }
    // Through int32 the fields take their sign: a stored height of 0xFFFFFF00 becomes -256, a
    // picture of 256 rows stored top first.
    layout.width = static_cast<std::int32_t>(Little32(info + 4));
    layout.height = static_cast<std::int32_t>(Little32(info + 8));
    layout.bits = Little16(info + 14);
    layout.compression = Little32(info + 16);
    layout.coloursUsed = Little32(info + 32);
    layout.paletteEntryBytes = 4;
    // maskCount: a 52-byte header holds (52 - 40) / 4 = 3 masks, one of 56 bytes or more 4; after
    // a 40-byte header there are 3, or 4 with the alpha code.
    if (layout.compression == kBitFields || layout.compression == kAlphaBitFields) {
        // The masks end the longer headers; after the shortest they follow it.
        const std::size_t maskCount = infoBytes > 40 ? std::min<std::size_t>((infoBytes - 40) / 4, 4)
                                                     : (layout.compression == kAlphaBitFields ? 4 : 3);
        if (infoBytes == 40) {
            layout.paletteAt += maskCount * 4;
            // The masks must be in the file before they are read below.
            if (file.size() < layout.paletteAt) ended();
        }
        // Masks not read stay zero; with 3 masks the alpha mask is 0, which Decode takes as no
        // alpha.
        for (std::size_t mask = 0; mask < maskCount; ++mask) layout.masks[mask] = Little32(info + 40 + mask * 4);
    }
    return layout;
}

// The shift that brings a mask's byte down to the lowest; refuses a mask that is not one whole byte.
int ByteShiftOf(const BmpCodec& codec, std::uint32_t mask) {
    // For 0x00ff0000 the shift is 16, a multiple of 8, and 0xff remains, so 16 is returned;
    // 0x0000fff0 gives shift 4 and is refused. Zero has no set bit, so it is refused first.
    const int shift = std::countr_zero(mask);
    if (mask == 0 || shift % 8 != 0 || mask >> shift != 0xff) {
        RefusePicture(codec.Format(), "a colour mask of " + std::to_string(mask) + " is not one whole byte");
    }
    return shift;
}

// Pixels of 1, 4 or 8 bits, the leftmost in the highest bits of each byte.
void UnpackIndices(const unsigned char* stored, std::uint32_t bits, std::vector<unsigned char>& indices) {
    // A byte holds 8 one-bit pixels, 2 four-bit pixels or 1 eight-bit pixel.
    const std::uint32_t perByte = 8 / bits;
    const auto mask = static_cast<unsigned char>((1u << bits) - 1);
    for (std::size_t x = 0; x < indices.size(); ++x) {
        // For 4 bits, pixel 0 takes shift 4 and pixel 1 shift 0 of the same byte; for 1 bit, pixel
        // 0 takes shift 7. indices holds the picture's width, so row padding is never read.
        const std::uint32_t shift = 8 - bits - static_cast<std::uint32_t>(x % perByte) * bits;
        indices[x] = static_cast<unsigned char>(stored[x / perByte] >> shift & mask);
    }
}

// 32-bit pixels through colour masks, into blue, green, red and, with an alpha mask, alpha.
void UnmaskRow(const std::array<int, 4>& shifts, bool alpha, const unsigned char* stored, std::uint32_t width,
               unsigned char* row) {
    // Output order blue, green, red, alpha matches Ogre's BGR and BGRA formats; ByteShiftOf made
    // each shift land a whole masked byte in the low eight bits.
    for (std::uint32_t x = 0; x < width; ++x, stored += 4) {
        const std::uint32_t pixel = Little32(stored);
        *row++ = static_cast<unsigned char>(pixel >> shifts[2]);
        *row++ = static_cast<unsigned char>(pixel >> shifts[1]);
        *row++ = static_cast<unsigned char>(pixel >> shifts[0]);
        if (alpha) *row++ = static_cast<unsigned char>(pixel >> shifts[3]);
    }
}

// Writers that leave the fourth byte 0 mean no alpha: such a picture is opaque, not invisible.
void OpaqueWhenAlphaIsZero(Ogre::Image& picture) {
    // Only 32-bit pictures decoded with alpha have this format.
    if (picture.getFormat() != Ogre::PF_BYTE_BGRA) return;
    unsigned char* pixels = picture.getData();
    const std::size_t size = picture.getSize();
    // One pixel with nonzero alpha keeps every alpha as stored.
    for (std::size_t at = 3; at < size; at += 4) {
        if (pixels[at] != 0) return;
    }
    for (std::size_t at = 3; at < size; at += 4) pixels[at] = 0xff;
}

}  // namespace

BmpCodec::BmpCodec() : PictureCodec("bmp", "BMP") {}

Ogre::String BmpCodec::magicNumberToFileExt(const char* magicNumber, size_t maxBytes) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(magicNumber);
    return maxBytes >= kFileHeaderBytes + 4 && bytes[0] == 'B' && bytes[1] == 'M' &&
                   KnownInfoHeader(Little32(bytes + kFileHeaderBytes))
               ? "bmp"
               : "";
}

void BmpCodec::Decode(std::span<const unsigned char> file, Ogre::Image& picture) const {
    // Checked before ReadLayout, which reads lengths without looking at the signature.
    if (file.size() < 2 || file[0] != 'B' || file[1] != 'M') Refuse("the data does not start with \"BM\"");
    const Layout layout = ReadLayout(*this, file);
    if (layout.width <= 0 || layout.height == 0) {
        Refuse("the header gives the picture a size of " + std::to_string(layout.width) + " x " + std::to_string(layout.height));
    }
    const bool bottomUp = layout.height > 0;
    const std::uint64_t width = static_cast<std::uint64_t>(layout.width);
    // Height is 64-bit, so negating even -2147483648 is exact; RequireSides then refuses anything
    // above kLongestSide.
    const std::uint64_t height = static_cast<std::uint64_t>(bottomUp ? layout.height : -layout.height);
    RequireSides(width, height);
    const bool masked = layout.compression == kBitFields || layout.compression == kAlphaBitFields;
    const bool paletted = layout.bits == 1 || layout.bits == 4 || layout.bits == 8;
    if (!paletted && layout.bits != 24 && layout.bits != 32) {
        Refuse(std::to_string(layout.bits) + " bits a pixel are not supported");
    }
    // Masks are accepted only with 32 bits a pixel; every other compression code is refused.
    if (layout.compression != kPlain && !(masked && layout.bits == 32)) {
        Refuse("compression " + std::to_string(layout.compression) + " is not supported for " + std::to_string(layout.bits) +
               " bits a pixel");
    }

    const std::size_t pixelsAt = Little32(&file[10]);
    // Rows are padded to 4-byte words: 5 pixels of 24 bits are 15 bytes, and (120 + 31) / 32 * 4 =
    // 16. With sides within kLongestSide, needed stays at most 2^30.
    const std::size_t stride = (width * layout.bits + 31) / 32 * 4;
    const std::size_t needed = stride * height;
    // This also keeps pixelsAt - paletteAt, used for the palette below, from wrapping.
    if (pixelsAt < layout.paletteAt) Refuse("the pixels start inside the header");
    // Comparing the remainder, rather than pixelsAt + needed, keeps the sum from overflowing.
    if (pixelsAt > file.size() || file.size() - pixelsAt < needed) {
        Refuse("the file ends inside the picture: " + std::to_string(width) + " x " + std::to_string(height) + " pixels need " +
               std::to_string(needed) + " bytes from byte " + std::to_string(pixelsAt) + ", the file holds " +
               std::to_string(file.size()));
    }

    std::array<int, 4> shifts{16, 8, 0, 24};
    // Plain 32-bit pixels always keep their fourth byte as alpha; with masks, only when an alpha
    // mask was given.
    const bool alpha = layout.bits == 32 && (!masked || layout.masks[3] != 0);
    if (masked) {
        for (std::size_t channel = 0; channel < 4; ++channel) {
            // The alpha mask is checked only when it is used, so a zero alpha mask is not refused.
            if (channel < 3 || alpha) shifts[channel] = ByteShiftOf(*this, layout.masks[channel]);
        }
    }
    picture.create(alpha ? Ogre::PF_BYTE_BGRA : Ogre::PF_BYTE_BGR, static_cast<std::uint32_t>(width),
                   static_cast<std::uint32_t>(height));

    Palette palette{};
    std::vector<unsigned char> indices(paletted ? width : 0);
    if (paletted) {
        const std::size_t most = std::size_t{1} << layout.bits;
        // 4 bits name 16 colours, so a header claiming 17 is refused.
        if (layout.coloursUsed > most) {
            Refuse("a palette of " + std::to_string(layout.coloursUsed) + " colours is more than " +
                   std::to_string(layout.bits) + " bits name");
        }
        // Zero means all 2^bits colours. The palette is cut to whole entries before the pixels:
        // 256 four-byte colours with 1022 bytes of room give 1020 bytes, 255 colours, and
        // ExpandRow refuses a pixel naming colour 255.
        const std::size_t colours = layout.coloursUsed == 0 ? most : layout.coloursUsed;
        const std::size_t bytes = std::min(colours * layout.paletteEntryBytes, pixelsAt - layout.paletteAt);
        palette = Palette{file.subspan(layout.paletteAt, bytes - bytes % layout.paletteEntryBytes), layout.paletteEntryBytes};
    }
    for (std::uint64_t stored = 0; stored < height; ++stored) {
        const unsigned char* from = &file[pixelsAt + stored * stride];
        // Bottom-up files store the last row first: stored row 0 fills row height - 1.
        unsigned char* row = picture.getData(0, static_cast<std::uint32_t>(bottomUp ? height - 1 - stored : stored));
        if (paletted) {
            UnpackIndices(from, layout.bits, indices);
            // Paletted pictures never have alpha, so each BGR pixel takes the first 3 bytes of its
            // blue-first entry.
            ExpandRow(*this, palette, indices, 3, row);
        } else if (masked) {
            UnmaskRow(shifts, alpha, from, static_cast<std::uint32_t>(width), row);
        } else {
            // Unmasked rows are already BGR or BGRA; the row span excludes padding, so padding is
            // not copied.
            std::memcpy(row, from, picture.getRowSpan());
        }
    }
    // Runs once every row is written, since it must see every alpha byte.
    OpaqueWhenAlphaIsZero(picture);
}

}  // namespace imaging
