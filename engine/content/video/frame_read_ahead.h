// Decoded frames by position; while the caller scales one frame of a sequential read, a thread of
// its own decodes the next.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/content/video/avi_stream.h"
#include "engine/content/video/frame_getter.h"

struct AVFrame;

namespace video {

class FrameReadAhead {
public:
    // Null when no decoder for the stream's format is available.
    static std::unique_ptr<FrameReadAhead> Open(AviStream& stream);
    ~FrameReadAhead();
    FrameReadAhead(const FrameReadAhead&) = delete;
    FrameReadAhead& operator=(const FrameReadAhead&) = delete;

    // The decoded frame at a display position, valid until the next call; the same bytes as the
    // FrameGetter's. A position one past the previous call's starts decoding the one after it;
    // the previous call's position again is handed out without decoding. Throws
    // platform::RuntimeError as FrameGetter::GetFrame does.
    const AVFrame& GetFrame(std::int32_t position);
    // Returns once no frame is being decoded in the background.
    void Wait();

private:
    FrameReadAhead(std::unique_ptr<FrameGetter> frames, std::int32_t length);

    void StartDecoding(std::int32_t position);
    // The worker thread: decodes each position StartDecoding asks for into ahead_.
    void DecodeAhead();
    // A reference of the getter's frame at the position into target, which must be empty.
    void Decode(std::int32_t position, AVFrame& target);

    struct FrameFree {
        void operator()(AVFrame* frame) const;
    };
    using FramePointer = std::unique_ptr<AVFrame, FrameFree>;

    // Between StartDecoding and the end of the decode the worker alone uses frames_ and ahead_.
    std::unique_ptr<FrameGetter> frames_;
    const std::int32_t length_;
    FramePointer held_;  // the frame the last call handed out
    std::int32_t heldPosition_ = -1;
    FramePointer ahead_;  // the frame the worker decoded, when aheadReady_
    std::int32_t aheadPosition_ = -1;
    bool aheadReady_ = false;
    std::exception_ptr aheadFailure_;  // why the worker could not decode aheadPosition_

    std::mutex mutex_;
    std::condition_variable changed_;
    bool decoding_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace video
