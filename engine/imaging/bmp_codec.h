// BMP pictures for the engine (textures), read by a reader of our own.
#pragma once

#include "engine/imaging/picture_codec.h"

namespace imaging {

// Reads 24 and 32 bits a pixel (colour masks of whole bytes; a fourth byte that is 0 in every pixel
// is no alpha) and palettes of 1, 4 or 8 bits, stored bottom row first or, with a negative height, top row first.
// Pictures are read, never written.
class BmpCodec final : public PictureCodec {
public:
    BmpCodec();
    Ogre::String magicNumberToFileExt(const char* magicNumber, size_t maxBytes) const override;
    void Decode(std::span<const unsigned char> file, Ogre::Image& picture) const override;
};

}  // namespace imaging
