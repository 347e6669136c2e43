// What every picture codec of ours shares.
#include "engine/imaging/picture_codec.h"

#include <OgreDataStream.h>
#include <OgreException.h>
#include <OgreImage.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>

namespace imaging {

void RefusePicture(const std::string& format, const std::string& reason) {
    // OGRE_EXCEPT throws, so this never returns, as its [[noreturn]] declaration requires.
    OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, format + ": " + reason);
}

void RequireSides(const std::string& format, std::uint64_t width, std::uint64_t height) {
    // Sides are taken as 64-bit so widened header values are compared before any narrowing to the
    // engine's 32-bit sizes.
    if (width == 0 || height == 0) {
        RefusePicture(format, "the header gives the picture no size (" + std::to_string(width) + " x " +
                                  std::to_string(height) + ")");
    }
    if (width > kLongestSide || height > kLongestSide) {
        RefusePicture(format, "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                                  " pixels; no side may be longer than " + std::to_string(kLongestSide));
    }
}

void FlipRows(Ogre::Image& picture) {
    const std::size_t span = picture.getRowSpan();
    // Rows meet in the middle: with 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (std::uint32_t top = 0, bottom = picture.getHeight() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(picture.getData(0, top), picture.getData(0, top) + span, picture.getData(0, bottom));
    }
}

PictureCodec::PictureCodec(std::string type, std::string format) : type_(std::move(type)), format_(std::move(format)) {}

void PictureCodec::decode(const Ogre::DataStreamPtr& input, const Ogre::Any& output) const {
    // The whole stream is read into this string; the span given to Decode points into it and stays
    // valid until decode returns.
    const std::string file = input->getAsString();
    Decode(std::span(reinterpret_cast<const unsigned char*>(file.data()), file.size()),
           *Ogre::any_cast<Ogre::Image*>(output));
}

Ogre::DataStreamPtr PictureCodec::encode(const Ogre::Any& input) const {
    const std::vector<unsigned char> bytes = Encode(*Ogre::any_cast<Ogre::Image*>(input));
    // The bytes are copied into a stream that allocates its own memory, so the engine frees it its
    // own way; the vector is freed on return.
    auto stream = std::make_shared<Ogre::MemoryDataStream>(bytes.size());
    std::memcpy(stream->getPtr(), bytes.data(), bytes.size());
    return stream;
}

void PictureCodec::encodeToFile(const Ogre::Any& input, const Ogre::String& fileName) const {
    const std::vector<unsigned char> bytes = Encode(*Ogre::any_cast<Ogre::Image*>(input));
    std::ofstream file(fileName, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // The stream is checked after close, so a failure to open, write or flush all reach this
    // exception.
    if (!file) OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE, "cannot write the picture \"" + fileName + "\"");
}

std::vector<unsigned char> PictureCodec::Encode(const Ogre::Image&) const {
    // Codecs that write override Encode; the read-only formats keep this, so their encode and
    // encodeToFile throw.
    OGRE_EXCEPT(Ogre::Exception::ERR_NOT_IMPLEMENTED, format_ + ": pictures of this format are read, never written");
}

}  // namespace imaging
