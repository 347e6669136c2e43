// TGA pictures for the engine, read by a reader of our own.
#include "engine/imaging/tga_codec.h"

#include <OgreImage.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/imaging/picture_bytes.h"

namespace imaging {

namespace {

// The fixed TGA header is 18 bytes. Both magicNumberToFileExt and Decode need at least this many
// before ReadHeader reads offsets 0 to 17.
constexpr std::size_t kHeaderBytes = 18;
// This is bit 5 of the descriptor byte. When it is clear the rows are stored bottom first, and
// Decode flips them at the end.
constexpr unsigned char kTopRowFirst = 0x20;
// A packet's low seven bits plus one give its pixel count, so one packet covers 1 to 128 pixels.
constexpr std::size_t kLongestRun = 128;
constexpr const char* kEnded = "the file ends inside the picture";

// These values are the low three bits of the image type, so run-length types 9 to 11 map to the
// same kinds; for example 10 & 7 is 2, true colour.
enum class Kind { kColourMapped = 1, kTrueColour = 2, kGrey = 3 };

struct Header {
    std::size_t idLength;
    unsigned colourMapType;
    Kind kind;
    bool runLength;
    std::size_t mapFirst;
    std::size_t mapLength;
    std::size_t mapEntryBits;
    std::uint32_t width;
    std::uint32_t height;
    std::size_t pixelBits;
    unsigned descriptor;
};

// Whether the image type byte names a picture this reader knows (1 to 3, or 9 to 11 run-length encoded).
bool KnownImageType(unsigned type) { return (type >= 1 && type <= 3) || (type >= 9 && type <= 11); }

// The caller must supply at least kHeaderBytes and have checked the type with KnownImageType
// first, so the cast to Kind and the test bytes[2] >= 9 hold. Bytes 8 to 11 are not read.
Header ReadHeader(const unsigned char* bytes) {
    return Header{bytes[0],
                  bytes[1],
                  static_cast<Kind>(bytes[2] & 7),
                  bytes[2] >= 9,
                  Little16(bytes + 3),
                  Little16(bytes + 5),
                  bytes[7],
                  Little16(bytes + 12),
                  Little16(bytes + 14),
                  bytes[16],
                  bytes[17]};
}

// The engine's format for what the file stores, blue first as TGA keeps colours.
Ogre::PixelFormat FormatOf(std::size_t bits, Kind kind) {
    // Grey gives PF_L8 whatever the bits. Otherwise 32 gives BGRA and any other count gives BGR;
    // for a mapped picture, `bits` is the map entry size.
    if (kind == Kind::kGrey) return Ogre::PF_L8;
    return bits == 32 ? Ogre::PF_BYTE_BGRA : Ogre::PF_BYTE_BGR;
}

// Expands the run-length packets in `data` into `count` pixels of `pixelBytes` at `into`.
void ExpandRuns(const std::string& format, std::span<const unsigned char> data, std::size_t count, std::size_t pixelBytes,
                unsigned char* into) {
    // `at` indexes the packet bytes and `done` counts the pixels written so far.
    std::size_t at = 0;
    for (std::size_t done = 0; done < count;) {
        if (at >= data.size()) RefusePicture(format, kEnded);
        const unsigned char packet = data[at++];
        // Packet 0x83 has the high bit set, so it is one stored pixel repeated 4 times. Packet
        // 0x03 is 4 raw pixels, taking 4 * pixelBytes bytes.
        const std::size_t length = (packet & 0x7f) + 1u;
        // The run is checked before anything is written, so `into` is never overrun. `count -
        // done` cannot wrap, since done < count inside the loop.
        if (length > count - done) {
            RefusePicture(format, "a run of " + std::to_string(length) + " pixels goes past the end of the picture");
        }
        const bool repeated = (packet & 0x80) != 0;
        const std::size_t stored = repeated ? pixelBytes : length * pixelBytes;
        // `at` never exceeds data.size() here, so this subtraction cannot wrap either.
        if (stored > data.size() - at) RefusePicture(format, kEnded);
        if (repeated) {
            for (std::size_t i = 0; i < length; ++i) std::memcpy(into + (done + i) * pixelBytes, data.data() + at, pixelBytes);
        } else {
            std::memcpy(into + done * pixelBytes, data.data() + at, stored);
        }
        at += stored;
        done += length;
    }
}

}  // namespace

TgaCodec::TgaCodec() : PictureCodec("tga", "TGA") {}

// This checks only the header: a known type, a map type of 0 or 1, non-zero sides, clear
// descriptor bits 6 and 7, and pixel bits that suit the kind. It returns "" for anything else.
Ogre::String TgaCodec::magicNumberToFileExt(const char* magicNumber, size_t maxBytes) const {
    if (maxBytes < kHeaderBytes) return "";
    const auto* bytes = reinterpret_cast<const unsigned char*>(magicNumber);
    if (!KnownImageType(bytes[2]) || bytes[1] > 1) return "";
    const Header header = ReadHeader(bytes);
    if (header.width == 0 || header.height == 0 || (header.descriptor & 0xc0) != 0) return "";
    switch (header.kind) {
        case Kind::kColourMapped:
            return header.colourMapType == 1 && header.pixelBits == 8 ? "tga" : "";
        case Kind::kTrueColour:
            return header.pixelBits == 24 || header.pixelBits == 32 ? "tga" : "";
        case Kind::kGrey:
            return header.pixelBits == 8 ? "tga" : "";
    }
    // This is reached only for a kind outside the enum, which KnownImageType rules out.
    return "";
}

void TgaCodec::Decode(std::span<const unsigned char> file, Ogre::Image& picture) const {
    if (file.size() < kHeaderBytes) Refuse("the file ends inside the header");
    if (!KnownImageType(file[2])) Refuse("image type " + std::to_string(file[2]) + " is not one this reader knows");
    const Header header = ReadHeader(file.data());
    if (header.colourMapType > 1) Refuse("colour map type " + std::to_string(header.colourMapType) + " is not one this reader knows");
    RequireSides(header.width, header.height);

    const bool mapped = header.kind == Kind::kColourMapped;
    // Colour-mapped and grey pictures store one byte a pixel (an index or a level); true colour
    // stores 24 or 32 bits.
    const bool bitsKnown = mapped || header.kind == Kind::kGrey ? header.pixelBits == 8
                                                                : header.pixelBits == 24 || header.pixelBits == 32;
    if (!bitsKnown) {
        Refuse(std::to_string(header.pixelBits) + " bits a pixel are not supported for image type " +
               std::to_string(file[2]));
    }
    if (mapped && (header.colourMapType != 1 || (header.mapEntryBits != 24 && header.mapEntryBits != 32))) {
        Refuse("colour maps of " + std::to_string(header.mapEntryBits) + " bits a colour are not supported");
    }
    // A map is skipped over even when the picture is true colour. For example, 256 entries of 24
    // bits take 256 * 3 = 768 bytes.
    const std::size_t mapBytes = header.colourMapType == 1 ? header.mapLength * ((header.mapEntryBits + 7) / 8) : 0;
    // With no ID field and that map, the pixels start at 18 + 0 + 768 = 786.
    const std::size_t pixelsAt = kHeaderBytes + header.idLength + mapBytes;
    if (pixelsAt > file.size()) Refuse("the file ends inside the header");

    const std::span<const unsigned char> data = file.subspan(pixelsAt);
    const std::size_t pixelBytes = header.pixelBits / 8;
    // Widening before the multiply keeps large sides from overflowing 32 bits.
    const std::size_t count = std::size_t{header.width} * header.height;
    // Checked before anything is allocated for the picture: the fewest bytes it can be stored in.
    const std::size_t fewest = header.runLength ? (count + kLongestRun - 1) / kLongestRun * (1 + pixelBytes) : count * pixelBytes;
    // At 100 x 100 and 24 bits, raw data needs 30000 bytes. Run-length data needs (10000 + 127) /
    // 128 = 79 packets of 1 + 3 bytes, which is 316.
    if (data.size() < fewest) {
        Refuse(std::string(kEnded) + ": " + std::to_string(header.width) + " x " + std::to_string(header.height) +
               " pixels need at least " + std::to_string(fewest) + " bytes, the file holds " + std::to_string(data.size()));
    }

    // For a mapped picture the output format follows the map entry size, not the one-byte index.
    const std::size_t colourBytes = mapped ? header.mapEntryBits / 8 : pixelBytes;
    picture.create(FormatOf(colourBytes * 8, header.kind), header.width, header.height);
    std::vector<unsigned char> indices(mapped ? count : 0);
    // A mapped picture's indices go to a temporary buffer first; any other picture is decoded
    // straight into the image.
    unsigned char* stored = mapped ? indices.data() : picture.getData();
    if (header.runLength) {
        ExpandRuns(Format(), data, count, pixelBytes, stored);
    } else {
        // This copy stays in bounds because the size check above guaranteed count * pixelBytes
        // bytes.
        std::memcpy(stored, data.data(), count * pixelBytes);
    }
    if (mapped) {
        // The palette is built from the map bytes, its entry size and the first index it stores.
        // Each row of indices is then expanded into row y of the picture.
        const Palette palette{file.subspan(kHeaderBytes + header.idLength, mapBytes), colourBytes, header.mapFirst};
        for (std::uint32_t y = 0; y < header.height; ++y) {
            ExpandRow(*this, palette, std::span(indices).subspan(std::size_t{y} * header.width, header.width), colourBytes,
                      picture.getData(0, y));
        }
    }
    if ((header.descriptor & kTopRowFirst) == 0) FlipRows(picture);
}

}  // namespace imaging
