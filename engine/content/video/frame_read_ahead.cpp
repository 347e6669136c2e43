// Decoding the next frame of a sequential read while the caller scales this one.
//
// On one thread a grab decodes, then scales: the decoder waits for the scaler and the scaler for
// the decoder. The getter overwrites its one frame on every decode, so the frame handed out is a
// reference of its own to the decoder's buffers, which stay as they are while referenced. The
// decoder sees the positions it would see without the read-ahead, plus the next one after a
// sequential grab; it decodes every position exactly from wherever it stands, so the frames have
// the same bytes either way.
#include "engine/content/video/frame_read_ahead.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <exception>
#include <utility>

#include "platform/runtime_error.h"

namespace video {

std::unique_ptr<FrameReadAhead> FrameReadAhead::Open(AviStream& stream) {
    std::unique_ptr<FrameGetter> frames = FrameGetter::Open(stream);
    if (frames == nullptr) return nullptr;
    return std::unique_ptr<FrameReadAhead>(new FrameReadAhead(std::move(frames), stream.Info().length));
}

FrameReadAhead::FrameReadAhead(std::unique_ptr<FrameGetter> frames, std::int32_t length)
    : frames_(std::move(frames)), length_(length), held_(av_frame_alloc()), ahead_(av_frame_alloc()) {
    if (held_ == nullptr || ahead_ == nullptr) throw platform::RuntimeError("out of memory for the video decoder");
    worker_ = std::thread([this] { DecodeAhead(); });
}

FrameReadAhead::~FrameReadAhead() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

const AVFrame& FrameReadAhead::GetFrame(std::int32_t position) {
    // A host showing a still video grabs the same frame again and again: no decoder work at all.
    if (position == heldPosition_) return *held_;
    // The first frame counts as following the start, where a playing video begins.
    const bool sequential = position == heldPosition_ + 1;
    Wait();
    av_frame_unref(held_.get());
    heldPosition_ = -1;
    const bool decodedAhead = aheadReady_ && aheadPosition_ == position;
    aheadReady_ = false;
    std::exception_ptr failure = std::exchange(aheadFailure_, nullptr);
    if (decodedAhead) std::swap(held_, ahead_);
    av_frame_unref(ahead_.get());
    if (!decodedAhead) {
        // The read-ahead started from where this call would, so its error is the one this call would
        // raise; decoding again would only repeat the decoder's complaints about the frame.
        if (failure != nullptr && aheadPosition_ == position) std::rethrow_exception(failure);
        Decode(position, *held_);
    }
    heldPosition_ = position;
    if (sequential && position + 1 < length_) StartDecoding(position + 1);
    return *held_;
}

void FrameReadAhead::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !decoding_; });
}

void FrameReadAhead::StartDecoding(std::int32_t position) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        aheadPosition_ = position;
        decoding_ = true;
    }
    changed_.notify_all();
}

void FrameReadAhead::DecodeAhead() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return decoding_ || stopping_; });
        if (stopping_) return;
        const std::int32_t position = aheadPosition_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            Decode(position, *ahead_);
        } catch (...) {
            // Kept for the grab of this position, which raises it.
            failure = std::current_exception();
        }
        lock.lock();
        aheadReady_ = failure == nullptr;
        aheadFailure_ = failure;
        decoding_ = false;
        changed_.notify_all();
    }
}

void FrameReadAhead::Decode(std::int32_t position, AVFrame& target) {
    if (av_frame_ref(&target, &frames_->GetFrame(position)) < 0) {
        throw platform::RuntimeError("out of memory for the video decoder");
    }
}

void FrameReadAhead::FrameFree::operator()(AVFrame* frame) const { av_frame_free(&frame); }

}  // namespace video
