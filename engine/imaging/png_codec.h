// PNG pictures for the engine (textures, the GUI's imagery, screenshots), over libpng.
#pragma once

#include "engine/imaging/picture_codec.h"

namespace imaging {

// Decodes every colour type and bit depth to 8 bits a channel (palettes to RGB, a transparency chunk to
// an alpha channel); writes RGB, RGBA, grey and grey with alpha as they are, any other format as RGBA.
class PngCodec final : public PictureCodec {
public:
    PngCodec();
    Ogre::String magicNumberToFileExt(const char* magicNumber, size_t maxBytes) const override;
    void Decode(std::span<const unsigned char> file, Ogre::Image& picture) const override;

protected:
    std::vector<unsigned char> Encode(const Ogre::Image& picture) const override;
};

}  // namespace imaging
