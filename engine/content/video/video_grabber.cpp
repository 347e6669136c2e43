// The grabber's lifecycle: one picture buffer per open video, reused by every grab.
#include "engine/content/video/video_grabber.h"

extern "C" {
#include <libavutil/log.h>
}

#include "platform/runtime_error.h"

namespace video {

void VideoGrabber::Init() {
    Settle();
    // The grabber reports its own failures; FFmpeg's notes on every file would drown the host's output.
    av_log_set_level(AV_LOG_ERROR);
    if (drawDib_ == nullptr) drawDib_ = std::make_unique<DrawDib>();
}

bool VideoGrabber::Open(const std::string& fileName) {
    if (!IsStarted()) throw platform::RuntimeError("the video reader is not started: call InitAvi first");
    Settle();
    std::unique_ptr<AviStream> stream = AviStream::OpenFromFile(fileName);
    if (stream == nullptr) return false;
    // A readable stream replaces the open video even when no decoder knows its format: the host
    // asked for this file, and the previous one's frames must not pass for its frames.
    frames_.reset();
    stream_ = std::move(stream);
    picture_ = std::make_unique<VideoFrame>();
    frames_ = FrameReadAhead::Open(*stream_);
    return frames_ != nullptr;
}

std::int32_t VideoGrabber::Length() const { return IsOpen() ? stream_->Info().length : 0; }

std::int32_t VideoGrabber::Width() const { return IsOpen() ? stream_->Info().width : 0; }

std::int32_t VideoGrabber::Height() const { return IsOpen() ? stream_->Info().height : 0; }

const VideoFrame& VideoGrabber::Grab(std::int32_t position) {
    if (!IsOpen()) throw platform::RuntimeError("no video is open: call OpenAvi first");
    drawDib_->Draw(frames_->GetFrame(position), *picture_);
    return *picture_;
}

void VideoGrabber::Close() {
    frames_.reset();
    stream_.reset();
    picture_.reset();
    drawDib_.reset();
}

void VideoGrabber::Settle() {
    if (frames_ != nullptr) frames_->Wait();
}

VideoGrabber& Grabber() {
    static VideoGrabber grabber;
    return grabber;
}

}  // namespace video
