// The picture formats the engine reads and writes through codecs of our own.
#include "engine/imaging/codecs.h"

#include <OgreCodec.h>
#include <OgreString.h>

#include <algorithm>
#include <array>

#include "engine/imaging/bmp_codec.h"
#include "engine/imaging/jpeg_codec.h"
#include "engine/imaging/png_codec.h"
#include "engine/imaging/tga_codec.h"

namespace imaging {

namespace {

// Only the PNG and JPEG codecs write; WritesPictureNamed and WrittenPictureExtensions both read
// this list, so they agree.
constexpr std::array<const char*, 3> kWrittenExtensions = {"png", "jpg", "jpeg"};

void Register(Ogre::Codec& codec) {
    // The same object already registered is left alone, so a second UsePictureCodecs changes
    // nothing; another codec for the type is unregistered so ours takes its place.
    if (Ogre::Codec::isCodecRegistered(codec.getType())) {
        Ogre::Codec* current = Ogre::Codec::getCodec(codec.getType());
        if (current == &codec) return;
        Ogre::Codec::unregisterCodec(current);
    }
    Ogre::Codec::registerCodec(&codec);
}

}  // namespace

void UsePictureCodecs() {
    // Function statics are made once and live to the program's end, so the engine's pointers to
    // them stay valid.
    static PngCodec png;
    static JpegCodec jpg("jpg");
    static JpegCodec jpeg("jpeg");
    static TgaCodec tga;
    static BmpCodec bmp;
    for (Ogre::Codec* codec : std::initializer_list<Ogre::Codec*>{&png, &jpg, &jpeg, &tga, &bmp}) Register(*codec);
}

bool WritesPictureNamed(const std::string& fileName) {
    // Split as the engine splits it when it picks the codec.
    Ogre::String base, extension;
    Ogre::StringUtil::splitBaseFilename(fileName, base, extension);
    Ogre::StringUtil::toLowerCase(extension);
    return std::find(kWrittenExtensions.begin(), kWrittenExtensions.end(), extension) != kWrittenExtensions.end();
}

std::string WrittenPictureExtensions() {
    std::string list;
    for (std::size_t i = 0; i < kWrittenExtensions.size(); ++i) {
        // With three extensions: ".png", then ", .jpg", then " or .jpeg".
        if (i > 0) list += i + 1 == kWrittenExtensions.size() ? " or " : ", ";
        list += std::string(".") + kWrittenExtensions[i];
    }
    return list;
}

}  // namespace imaging
