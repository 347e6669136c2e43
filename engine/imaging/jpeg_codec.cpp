// JPEG pictures for the engine, over libjpeg-turbo.
#include "engine/imaging/jpeg_codec.h"

#include <OgreImage.h>
#include <OgrePixelFormat.h>

// jpeglib.h needs the standard types declared before it.
#include <cstddef>
#include <cstdio>
#include <utility>

#include <jerror.h>
#include <jpeglib.h>

namespace imaging {

namespace {

constexpr int kWrittenQuality = 92;

std::string MessageOf(j_common_ptr codec) {
    char text[JMSG_LENGTH_MAX];
    (*codec->err->format_message)(codec, text);
    return text;
}

// libjpeg reports an error by calling this, which must not return: the exception unwinds through
// libjpeg back to the codec, whose owners of libjpeg's structures then free them.
[[noreturn]] void ThrowJpegError(j_common_ptr codec) { RefusePicture("JPEG", MessageOf(codec)); }

// Other decoders draw a damaged file as far as its data goes, but a file whose data ends before the
// picture does would be filled out with grey (a few bytes can so claim a picture of hundreds of
// megabytes): that, whether the file itself ends or a marker cuts the picture's data short, is refused.
// Other warnings (extra bytes between markers, say) leave a picture drawn as they do.
void RefuseShortData(j_common_ptr codec, int level) {
    if (level >= 0) return;
    if (codec->err->msg_code == JWRN_JPEG_EOF) RefusePicture("JPEG", "the file ends inside the picture");
    if (codec->err->msg_code == JWRN_HIT_MARKER) {
        RefusePicture("JPEG", "the picture's data ends before the picture does (" + MessageOf(codec) + ")");
    }
}

class JpegReader {
public:
    JpegReader() {
        jpeg_std_error(&errors_);
        errors_.error_exit = ThrowJpegError;
        errors_.emit_message = RefuseShortData;
        codec_.err = &errors_;
        jpeg_create_decompress(&codec_);
    }
    ~JpegReader() { jpeg_destroy_decompress(&codec_); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    jpeg_decompress_struct& codec() { return codec_; }

private:
    jpeg_error_mgr errors_{};
    jpeg_decompress_struct codec_{};
};

// Compressed bytes go straight into a vector, a block at a time.
class JpegWriter {
public:
    JpegWriter() {
        jpeg_std_error(&errors_);
        errors_.error_exit = ThrowJpegError;
        codec_.err = &errors_;
        jpeg_create_compress(&codec_);
        destination_.init_destination = StartBytes;
        destination_.empty_output_buffer = GrowBytes;
        destination_.term_destination = EndBytes;
        codec_.dest = &destination_;
        codec_.client_data = this;
    }
    ~JpegWriter() { jpeg_destroy_compress(&codec_); }
    JpegWriter(const JpegWriter&) = delete;
    JpegWriter& operator=(const JpegWriter&) = delete;

    jpeg_compress_struct& codec() { return codec_; }
    std::vector<unsigned char>& bytes() { return bytes_; }

private:
    static constexpr std::size_t kBlock = 65536;

    static JpegWriter& Of(j_compress_ptr codec) { return *static_cast<JpegWriter*>(codec->client_data); }
    void OpenBlock(std::size_t used) {
        bytes_.resize(used + kBlock);
        destination_.next_output_byte = bytes_.data() + used;
        destination_.free_in_buffer = kBlock;
    }
    static void StartBytes(j_compress_ptr codec) { Of(codec).OpenBlock(0); }
    static boolean GrowBytes(j_compress_ptr codec) {
        // libjpeg asks for more room only once the block is full.
        Of(codec).OpenBlock(Of(codec).bytes_.size());
        return TRUE;
    }
    static void EndBytes(j_compress_ptr codec) {
        JpegWriter& writer = Of(codec);
        writer.bytes_.resize(writer.bytes_.size() - writer.destination_.free_in_buffer);
    }

    jpeg_error_mgr errors_{};
    jpeg_destination_mgr destination_{};
    jpeg_compress_struct codec_{};
    std::vector<unsigned char> bytes_;
};

}  // namespace

JpegCodec::JpegCodec(const char* extension) : PictureCodec(extension, "JPEG") {}

Ogre::String JpegCodec::magicNumberToFileExt(const char* magicNumber, size_t maxBytes) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(magicNumber);
    return maxBytes >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff ? "jpg" : "";
}

void JpegCodec::Decode(std::span<const unsigned char> file, Ogre::Image& picture) const {
    JpegReader reader;
    jpeg_decompress_struct& codec = reader.codec();
    jpeg_mem_src(&codec, file.data(), file.size());
    jpeg_read_header(&codec, TRUE);
    RequireSides(codec.image_width, codec.image_height);
    const bool grey = codec.jpeg_color_space == JCS_GRAYSCALE;
    if (!grey && codec.num_components != 3) {
        Refuse("pictures of " + std::to_string(codec.num_components) + " colour components (CMYK) are not supported");
    }
    codec.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&codec);
    picture.create(grey ? Ogre::PF_BYTE_L : Ogre::PF_BYTE_RGB, codec.output_width, codec.output_height);
    while (codec.output_scanline < codec.output_height) {
        JSAMPROW row = picture.getData(0, codec.output_scanline);
        jpeg_read_scanlines(&codec, &row, 1);
    }
    jpeg_finish_decompress(&codec);
}

std::vector<unsigned char> JpegCodec::Encode(const Ogre::Image& picture) const {
    // Alpha has no place in the file.
    const bool grey = Ogre::PixelUtil::isLuminance(picture.getFormat());
    Ogre::Image converted(grey ? Ogre::PF_BYTE_L : Ogre::PF_BYTE_RGB, picture.getWidth(), picture.getHeight());
    Ogre::PixelUtil::bulkPixelConversion(picture.getPixelBox(), converted.getPixelBox());

    JpegWriter writer;
    jpeg_compress_struct& codec = writer.codec();
    codec.image_width = converted.getWidth();
    codec.image_height = converted.getHeight();
    codec.input_components = grey ? 1 : 3;
    codec.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, kWrittenQuality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        JSAMPROW row = converted.getData(0, codec.next_scanline);
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return std::move(writer.bytes());
}

}  // namespace imaging
