// TGA pictures for the engine (textures), read by a reader of our own.
#pragma once

#include "engine/imaging/picture_codec.h"

namespace imaging {

// Reads true colour of 24 and 32 bits (the fourth byte alpha, as stored), grey of 8 bits and colour
// maps of 24 or 32 bits a colour, run-length encoded or not, with the first row at the top or the
// bottom. Pictures are read, never written.
class TgaCodec final : public PictureCodec {
public:
    TgaCodec();
    // TGA files have no signature: a header that a TGA reader would take is one.
    Ogre::String magicNumberToFileExt(const char* magicNumber, size_t maxBytes) const override;
    void Decode(std::span<const unsigned char> file, Ogre::Image& picture) const override;
};

}  // namespace imaging
