// Stretches a decoded frame of any size and format over a whole VideoFrame.
#pragma once

#include "engine/content/video/video_frame.h"

struct AVFrame;
struct SwsContext;

namespace video {

class DrawDib {
public:
    DrawDib() = default;
    ~DrawDib();
    DrawDib(const DrawDib&) = delete;
    DrawDib& operator=(const DrawDib&) = delete;

    // Width and height are scaled independently, so the aspect ratio is not kept. Rows land
    // bottom-up, as the picture's layout asks.
    void Draw(const AVFrame& frame, VideoFrame& picture);

private:
    SwsContext* scaler_ = nullptr;
    // What scaler_ was made for: swscale's own cache check sees full-range formats as changed.
    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
    int sourceFormat_ = -1;
};

}  // namespace video
