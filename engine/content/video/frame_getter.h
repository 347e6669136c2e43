// Decodes the frames of an open stream by position, exactly, also when frames are stored out of order.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/content/video/avi_stream.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace video {

class FrameGetter {
public:
    // Null when no decoder for the stream's format is available.
    static std::unique_ptr<FrameGetter> Open(AviStream& stream);
    ~FrameGetter();
    FrameGetter(const FrameGetter&) = delete;
    FrameGetter& operator=(const FrameGetter&) = delete;

    // The decoded frame at a display position (0 is the first frame); valid until the next call.
    // Throws platform::RuntimeError when the position holds no decodable frame.
    const AVFrame& GetFrame(std::int32_t position);

private:
    FrameGetter(AviStream& stream, AVCodecContext* decoder);

    std::int64_t SeekStartFor(std::int64_t position) const;
    void SeekTo(std::int64_t keyFrame);
    // The next frame in display order into frame_; false at the end of the stream.
    bool DecodeNext();
    std::int64_t PositionOfDecoded() const;

    AviStream& stream_;
    AVCodecContext* decoder_;
    AVPacket* packet_;
    AVFrame* frame_;
    std::int64_t origin_;
    // Frames the decoder holds back before the first comes out; AVI timestamps count decode order.
    std::int64_t decoderDelay_;
    std::int64_t current_ = -1;  // display position of frame_, -1 when it holds none
    bool draining_ = false;
};

}  // namespace video
