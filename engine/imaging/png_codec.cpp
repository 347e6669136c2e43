// PNG pictures for the engine, over libpng.
#include "engine/imaging/png_codec.h"

#include <OgreImage.h>
#include <OgrePixelFormat.h>
#include <png.h>

#include <cstring>
#include <new>
#include <vector>

namespace imaging {

namespace {

// libpng reports an error by calling this, which must not return: the exception unwinds through
// libpng back to the codec, whose owners of libpng's structures then free them.
[[noreturn]] void ThrowPngError(png_structp, png_const_charp message) { RefusePicture("PNG", message); }

// Warnings (a damaged ancillary chunk, say) leave a usable picture.
void IgnorePngWarning(png_structp, png_const_charp) {}

struct ReadSource {
    std::span<const unsigned char> bytes;
    std::size_t offset = 0;
};

void ReadFromSource(png_structp png, png_bytep into, png_size_t count) {
    auto* source = static_cast<ReadSource*>(png_get_io_ptr(png));
    if (count > source->bytes.size() - source->offset) png_error(png, "the file ends inside the picture");
    std::memcpy(into, source->bytes.data() + source->offset, count);
    source->offset += count;
}

void WriteToBytes(png_structp png, png_bytep from, png_size_t count) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), from, from + count);
}

void FlushNothing(png_structp) {}

class PngReader {
public:
    PngReader()
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ThrowPngError, IgnorePngWarning)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr) {
        if (info_ == nullptr) throw std::bad_alloc();
    }
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_;
    png_infop info_;
};

class PngWriter {
public:
    PngWriter()
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ThrowPngError, IgnorePngWarning)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr) {
        if (info_ == nullptr) throw std::bad_alloc();
    }
    ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_;
    png_infop info_;
};

// Every picture decodes to 8 bits a channel, the channels that the file holds: palettes become RGB,
// transparency chunks an alpha channel, and 16-bit samples keep their high byte.
Ogre::PixelFormat FormatOfChannels(png_byte channels) {
    switch (channels) {
        case 1: return Ogre::PF_BYTE_L;
        case 2: return Ogre::PF_BYTE_LA;
        case 3: return Ogre::PF_BYTE_RGB;
        default: return Ogre::PF_BYTE_RGBA;
    }
}

struct PngLayout {
    Ogre::PixelFormat format;
    int colourType;
};

// The formats that go to the file as they are; any other is converted to RGBA first.
constexpr PngLayout kLayouts[] = {{Ogre::PF_BYTE_RGBA, PNG_COLOR_TYPE_RGB_ALPHA},
                                  {Ogre::PF_BYTE_RGB, PNG_COLOR_TYPE_RGB},
                                  {Ogre::PF_BYTE_LA, PNG_COLOR_TYPE_GRAY_ALPHA},
                                  {Ogre::PF_L8, PNG_COLOR_TYPE_GRAY},
                                  {Ogre::PF_R8, PNG_COLOR_TYPE_GRAY}};

void WriteRows(const Ogre::PixelBox& pixels, int colourType, std::vector<unsigned char>& bytes) {
    PngWriter writer;
    png_structp png = writer.png();
    png_set_write_fn(png, &bytes, WriteToBytes, FlushNothing);
    png_set_IHDR(png, writer.info(), pixels.getWidth(), pixels.getHeight(), 8, colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, writer.info());
    const std::size_t rowSpan = pixels.rowPitch * Ogre::PixelUtil::getNumElemBytes(pixels.format);
    for (Ogre::uint32 y = 0; y < pixels.getHeight(); ++y) png_write_row(png, pixels.data + y * rowSpan);
    png_write_end(png, nullptr);
}

}  // namespace

PngCodec::PngCodec() : PictureCodec("png", "PNG") {}

Ogre::String PngCodec::magicNumberToFileExt(const char* magicNumber, size_t maxBytes) const {
    return maxBytes >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(magicNumber), 0, 8) == 0 ? "png" : "";
}

void PngCodec::Decode(std::span<const unsigned char> bytes, Ogre::Image& image) const {
    if (png_sig_cmp(bytes.data(), 0, bytes.size()) != 0) Refuse("the data does not start with a PNG signature");
    PngReader reader;
    png_structp png = reader.png();
    ReadSource source{bytes};
    png_set_read_fn(png, &source, ReadFromSource);
    png_read_info(png, reader.info());
    png_set_strip_16(png);
    // Palettes to RGB, grey below 8 bits to 8 bits, a transparency chunk to an alpha channel.
    png_set_expand(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, reader.info());

    const png_uint_32 width = png_get_image_width(png, reader.info());
    const png_uint_32 height = png_get_image_height(png, reader.info());
    RequireSides(width, height);
    image.create(FormatOfChannels(png_get_channels(png, reader.info())), width, height);
    if (png_get_rowbytes(png, reader.info()) != image.getRowSpan()) png_error(png, "unexpected row size");
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.getData(0, y);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
}

// The first face's top mip level, top row first.
std::vector<unsigned char> PngCodec::Encode(const Ogre::Image& image) const {
    std::vector<unsigned char> bytes;
    for (const PngLayout& layout : kLayouts) {
        if (layout.format == image.getFormat()) {
            WriteRows(image.getPixelBox(), layout.colourType, bytes);
            return bytes;
        }
    }
    Ogre::Image rgba(Ogre::PF_BYTE_RGBA, image.getWidth(), image.getHeight(), image.getDepth());
    Ogre::PixelUtil::bulkPixelConversion(image.getPixelBox(), rgba.getPixelBox());
    WriteRows(rgba.getPixelBox(), PNG_COLOR_TYPE_RGB_ALPHA, bytes);
    return bytes;
}

}  // namespace imaging
