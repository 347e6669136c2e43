// Opening the first video stream of a file and reading its size, length and key frames.
#include "engine/content/video/avi_stream.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <utility>

namespace video {

namespace {

int FirstVideoStream(const AVFormatContext& format) {
    for (unsigned i = 0; i < format.nb_streams; ++i) {
        const AVStream& stream = *format.streams[i];
        // A cover picture is a video stream in FFmpeg's terms but holds no frames of the file.
        if (stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            (stream.disposition & AV_DISPOSITION_ATTACHED_PIC) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

std::unique_ptr<AviStream> AviStream::OpenFromFile(const std::string& fileName) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, fileName.c_str(), nullptr, nullptr) < 0) return nullptr;
    if (avformat_find_stream_info(format, nullptr) < 0) {
        avformat_close_input(&format);
        return nullptr;
    }
    int streamIndex = FirstVideoStream(*format);
    if (streamIndex < 0) {
        avformat_close_input(&format);
        return nullptr;
    }
    return std::unique_ptr<AviStream>(new AviStream(format, streamIndex, fileName));
}

AviStream::AviStream(AVFormatContext* format, int streamIndex, std::string fileName)
    : format_(format), streamIndex_(streamIndex), fileName_(std::move(fileName)) {
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        if (static_cast<int>(i) != streamIndex_) format_->streams[i]->discard = AVDISCARD_ALL;
    }
    AVStream* stream = Stream();
    info_.width = stream->codecpar->width;
    info_.height = stream->codecpar->height;
    if (avformat_index_get_entries_count(stream) < stream->nb_frames) IndexByReading();
    int entries = avformat_index_get_entries_count(stream);
    int64_t origin = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    for (int i = 0; i < entries; ++i) {
        const AVIndexEntry* entry = avformat_index_get_entry(stream, i);
        if (entry->flags & AVINDEX_KEYFRAME) keyFrames_.push_back(entry->timestamp - origin);
    }
    // The index lists the chunks really present; the header's count may promise more.
    info_.length = entries > 0 ? entries : static_cast<std::int32_t>(stream->nb_frames);
}

void AviStream::IndexByReading() {
    // A file cut short lost the index at its end: the demuxer indexes the chunks as it reads them.
    AVPacket* packet = av_packet_alloc();
    if (packet == nullptr) return;
    while (av_read_frame(format_, packet) >= 0) av_packet_unref(packet);
    av_packet_free(&packet);
    av_seek_frame(format_, streamIndex_, 0, AVSEEK_FLAG_BACKWARD);
}

AviStream::~AviStream() { avformat_close_input(&format_); }

AVStream* AviStream::Stream() const { return format_->streams[streamIndex_]; }

}  // namespace video
