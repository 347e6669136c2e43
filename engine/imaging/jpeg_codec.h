// JPEG pictures for the engine (textures, screenshots), over libjpeg-turbo.
#pragma once

#include "engine/imaging/picture_codec.h"

namespace imaging {

// Decodes baseline and progressive files, colour to RGB and greyscale to grey; writes RGB, or grey
// for a grey picture. One codec for each extension the engine knows the format by.
class JpegCodec final : public PictureCodec {
public:
    explicit JpegCodec(const char* extension);
    Ogre::String magicNumberToFileExt(const char* magicNumber, size_t maxBytes) const override;
    void Decode(std::span<const unsigned char> file, Ogre::Image& picture) const override;

protected:
    std::vector<unsigned char> Encode(const Ogre::Image& picture) const override;
};

}  // namespace imaging
