// The process-wide video grabber behind the video exports: start, open, grab by position, close.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/video/avi_stream.h"
#include "engine/content/video/draw_dib.h"
#include "engine/content/video/frame_read_ahead.h"
#include "engine/content/video/video_frame.h"

namespace video {

class VideoGrabber {
public:
    // Starts the reader; a video can be opened only after this.
    void Init();
    // Opens the file's first video stream, replacing the open one. False when the file cannot be
    // read or holds no video stream, and then nothing changes; false too when no decoder knows the
    // stream's format, and then the previous video is closed and none is open. Throws
    // platform::RuntimeError when the reader is not started.
    bool Open(const std::string& fileName);
    // Frames of the open video; 0 when none is open.
    std::int32_t Length() const;
    // The open video's own picture size; 0 when none is open.
    std::int32_t Width() const;
    std::int32_t Height() const;
    // Decodes the frame at a position into the open video's one picture and returns it. The
    // picture's address stays the same until the video is closed or replaced. A grab one past the
    // previous one has the next frame decoded in the background while it scales its own, so the
    // next sequential grab only scales; the previous position again is scaled without decoding.
    // Throws platform::RuntimeError when no video is open or the position holds no decodable frame.
    const VideoFrame& Grab(std::int32_t position);
    // Releases the open video and stops the reader.
    void Close();

    bool IsStarted() const { return drawDib_ != nullptr; }
    bool IsOpen() const { return frames_ != nullptr; }

private:
    // Waits for the frame being decoded in the background: the calls that reach FFmpeg other than
    // through the open video's frames never run next to a decode. The stream's size and length are
    // settled when it opens, so reading them needs no wait.
    void Settle();

    std::unique_ptr<DrawDib> drawDib_;
    // Declared in this order so that the frames, which refer to the stream, go first.
    std::unique_ptr<AviStream> stream_;
    std::unique_ptr<FrameReadAhead> frames_;
    std::unique_ptr<VideoFrame> picture_;
};

// The one grabber of the process, as the video exports share it.
VideoGrabber& Grabber();

}  // namespace video
