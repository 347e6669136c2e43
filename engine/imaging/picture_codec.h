// What every picture codec of ours shares: how it meets the engine, the sizes it accepts, and how it refuses.
#pragma once

#include <OgreImageCodec.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Ogre {
class Image;
}

namespace imaging {

// No side of a picture may be longer: more is never a texture, and is what a damaged header says.
constexpr std::uint32_t kLongestSide = 16384;

// Throws the engine's exception, whose text is "<format>: <reason>".
[[noreturn]] void RefusePicture(const std::string& format, const std::string& reason);

// Refuses a side of 0 or longer than kLongestSide.
void RequireSides(const std::string& format, std::uint64_t width, std::uint64_t height);

// Reverses the order of the picture's rows, for files that store the bottom row first.
void FlipRows(Ogre::Image& picture);

// A codec that the engine picks by a file name's extension (its type) or by a file's first bytes.
//
// The engine frees a picture's pixels with its own allocator, so they are only ever allocated by it:
// Decode fills a picture made by Ogre::Image::create, and encoded bytes are copied into a stream
// that allocates its own memory.
class PictureCodec : public Ogre::ImageCodec {
public:
    using Ogre::ImageCodec::decode;
    using Ogre::ImageCodec::encode;
    using Ogre::ImageCodec::encodeToFile;

    // `type` is the lower-case extension ("jpg"), `format` the name that leads every message ("JPEG").
    PictureCodec(std::string type, std::string format);

    Ogre::String getType() const final { return type_; }
    const std::string& Format() const { return format_; }

    void decode(const Ogre::DataStreamPtr& input, const Ogre::Any& output) const final;
    Ogre::DataStreamPtr encode(const Ogre::Any& input) const final;
    void encodeToFile(const Ogre::Any& input, const Ogre::String& fileName) const final;

    // The file's bytes, when they hold a picture of this format.
    virtual void Decode(std::span<const unsigned char> file, Ogre::Image& picture) const = 0;

protected:
    // The file for the picture's first face and top mip level; the default refuses, for the formats
    // that are only read.
    virtual std::vector<unsigned char> Encode(const Ogre::Image& picture) const;

    [[noreturn]] void Refuse(const std::string& reason) const { RefusePicture(format_, reason); }
    void RequireSides(std::uint64_t width, std::uint64_t height) const { imaging::RequireSides(format_, width, height); }

private:
    std::string type_;
    std::string format_;
};

}  // namespace imaging
