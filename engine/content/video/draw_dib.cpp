// Frame stretching over swscale, with the settings under which the ffmpeg program scales.
//
// Bicubic scaling with the frame's own colour range and matrix gives the same bytes as
// `ffmpeg -vf scale=256:256,vflip -pix_fmt bgr24`, so a user can check a grab against that command.
#include "engine/content/video/draw_dib.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include "platform/runtime_error.h"

namespace video {

namespace {

// What the ffmpeg program's scale filter does with a frame's colour description.
void ApplyColourDetails(SwsContext* scaler, const AVFrame& frame) {
    if (frame.color_range == AVCOL_RANGE_UNSPECIFIED) return;
    int* inverseTable = nullptr;
    int* table = nullptr;
    int sourceFull = 0, destinationFull = 0, brightness = 0, contrast = 0, saturation = 0;
    if (sws_getColorspaceDetails(scaler, &inverseTable, &sourceFull, &table, &destinationFull, &brightness,
                                 &contrast, &saturation) < 0) {
        return;  // an RGB source: there is no matrix to set
    }
    const int* coefficients = sws_getCoefficients(frame.colorspace == AVCOL_SPC_UNSPECIFIED ? SWS_CS_DEFAULT
                                                                                            : frame.colorspace);
    sws_setColorspaceDetails(scaler, coefficients, frame.color_range == AVCOL_RANGE_JPEG, table, destinationFull,
                             brightness, contrast, saturation);
}

}  // namespace

DrawDib::~DrawDib() { sws_freeContext(scaler_); }

void DrawDib::Draw(const AVFrame& frame, VideoFrame& picture) {
    if (scaler_ == nullptr || frame.width != sourceWidth_ || frame.height != sourceHeight_ ||
        frame.format != sourceFormat_) {
        sws_freeContext(scaler_);
        scaler_ = sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), kFrameWidth,
                                 kFrameHeight, AV_PIX_FMT_BGR24, SWS_BICUBIC, nullptr, nullptr, nullptr);
        if (scaler_ == nullptr) throw platform::RuntimeError("this video's picture format cannot be converted");
        sourceWidth_ = frame.width;
        sourceHeight_ = frame.height;
        sourceFormat_ = frame.format;
    }
    ApplyColourDetails(scaler_, frame);
    // Starting at the last row with a negative stride writes the rows bottom-up in one pass.
    std::uint8_t* rows[4] = {picture.data() + (kFrameHeight - 1) * kFrameRowBytes, nullptr, nullptr, nullptr};
    int strides[4] = {-kFrameRowBytes, 0, 0, 0};
    sws_scale(scaler_, frame.data, frame.linesize, 0, frame.height, rows, strides);
}

}  // namespace video
