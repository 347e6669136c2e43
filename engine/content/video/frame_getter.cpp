// Frame-exact decoding by position over FFmpeg's demuxer and decoders.
//
// AVI stores decode timestamps only: a frame that leaves the decoder carries the timestamp of the
// packet that pushed it out, which lies the decoder's delay behind its display position. After a
// seek into a stream with reordered frames, the frames just behind the key frame may refer to
// pictures before it, so decoding starts one key frame earlier than the one the position needs.
#include "engine/content/video/frame_getter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <string>

#include "platform/runtime_error.h"

namespace video {

std::unique_ptr<FrameGetter> FrameGetter::Open(AviStream& stream) {
    const AVCodecParameters* parameters = stream.Stream()->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (codec == nullptr) return nullptr;
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    if (decoder == nullptr) return nullptr;
    // One thread keeps the decoder's delay what the stream says, which frame numbering relies on.
    decoder->thread_count = 1;
    if (avcodec_parameters_to_context(decoder, parameters) < 0 || avcodec_open2(decoder, codec, nullptr) < 0) {
        avcodec_free_context(&decoder);
        return nullptr;
    }
    return std::unique_ptr<FrameGetter>(new FrameGetter(stream, decoder));
}

FrameGetter::FrameGetter(AviStream& stream, AVCodecContext* decoder)
    : stream_(stream),
      decoder_(decoder),
      packet_(av_packet_alloc()),
      frame_(av_frame_alloc()),
      origin_(stream.Stream()->start_time == AV_NOPTS_VALUE ? 0 : stream.Stream()->start_time),
      decoderDelay_(stream.Stream()->codecpar->video_delay) {
    if (packet_ == nullptr || frame_ == nullptr) throw platform::RuntimeError("out of memory for the video decoder");
}

FrameGetter::~FrameGetter() {
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&decoder_);
}

const AVFrame& FrameGetter::GetFrame(std::int32_t position) {
    if (position < 0 || position >= stream_.Info().length) {
        throw platform::RuntimeError("frame " + std::to_string(position) + " is outside \"" + stream_.FileName() +
                                     "\", which has " + std::to_string(stream_.Info().length) + " frames");
    }
    if (current_ == position) return *frame_;
    std::int64_t start = SeekStartFor(position);
    // Decoding on from where the decoder stands is never more work than seeking back to start.
    bool decodeOn = current_ >= 0 && current_ < position && current_ >= start;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!decodeOn) SeekTo(attempt == 0 ? start : 0);
        decodeOn = false;
        while (DecodeNext()) {
            if (current_ == position) return *frame_;
            if (current_ > position) break;
        }
    }
    current_ = -1;
    throw platform::RuntimeError("frame " + std::to_string(position) + " of \"" + stream_.FileName() +
                                 "\" cannot be decoded");
}

std::int64_t FrameGetter::SeekStartFor(std::int64_t position) const {
    const std::vector<std::int64_t>& keys = stream_.KeyFrames();
    auto after = std::upper_bound(keys.begin(), keys.end(), position);
    if (after == keys.begin()) return 0;
    auto key = std::prev(after);
    if (decoderDelay_ > 0 && key != keys.begin()) --key;
    return *key;
}

void FrameGetter::SeekTo(std::int64_t keyFrame) {
    AVStream* stream = stream_.Stream();
    if (av_seek_frame(stream_.Format(), stream->index, keyFrame + origin_, AVSEEK_FLAG_BACKWARD) < 0) {
        throw platform::RuntimeError("cannot seek in \"" + stream_.FileName() + "\"");
    }
    avcodec_flush_buffers(decoder_);
    draining_ = false;
    current_ = -1;
}

bool FrameGetter::DecodeNext() {
    while (true) {
        int received = avcodec_receive_frame(decoder_, frame_);
        if (received == 0) {
            current_ = PositionOfDecoded();
            return true;
        }
        if (received != AVERROR(EAGAIN) || draining_) return false;
        if (av_read_frame(stream_.Format(), packet_) < 0) {
            // The end of the file: let the decoder hand out the frames it still holds.
            avcodec_send_packet(decoder_, nullptr);
            draining_ = true;
            continue;
        }
        if (packet_->stream_index == stream_.Stream()->index) {
            // A damaged packet is skipped; the frames around it still decode.
            avcodec_send_packet(decoder_, packet_);
        }
        av_packet_unref(packet_);
    }
}

std::int64_t FrameGetter::PositionOfDecoded() const {
    std::int64_t timestamp = frame_->best_effort_timestamp;
    // The frames drained at the end carry no timestamp; they follow one another.
    if (timestamp == AV_NOPTS_VALUE) return current_ + 1;
    return timestamp - origin_ - decoderDelay_;
}

}  // namespace video
