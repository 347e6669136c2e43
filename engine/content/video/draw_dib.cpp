// Frame stretching over swscale, with the settings under which the ffmpeg program scales.
//
// Bicubic scaling with the frame's own colour range and matrix gives the same bytes as
// `ffmpeg -vf scale=256:256,vflip -pix_fmt bgr24`, so a user can check a grab against that command.
#include "engine/content/video/draw_dib.h"

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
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

// Slices of the picture are scaled on every core; each output row still comes from the same
// filter over the same input rows, so the bytes do not depend on the number of threads.
SwsContext* MakeScaler(const AVFrame& frame) {
    SwsContext* scaler = sws_alloc_context();
    if (scaler == nullptr) return nullptr;
    const bool configured = av_opt_set_int(scaler, "srcw", frame.width, 0) >= 0 &&
                            av_opt_set_int(scaler, "srch", frame.height, 0) >= 0 &&
                            av_opt_set_int(scaler, "src_format", frame.format, 0) >= 0 &&
                            av_opt_set_int(scaler, "dstw", kFrameWidth, 0) >= 0 &&
                            av_opt_set_int(scaler, "dsth", kFrameHeight, 0) >= 0 &&
                            av_opt_set_int(scaler, "dst_format", AV_PIX_FMT_BGR24, 0) >= 0 &&
                            av_opt_set_int(scaler, "sws_flags", SWS_BICUBIC, 0) >= 0 &&
                            av_opt_set_int(scaler, "threads", 0, 0) >= 0;  // 0: one per core
    if (!configured || sws_init_context(scaler, nullptr, nullptr) < 0) {
        sws_freeContext(scaler);
        return nullptr;
    }
    return scaler;
}

void KeepBuffer(void*, std::uint8_t*) {}

}  // namespace

DrawDib::~DrawDib() { sws_freeContext(scaler_); }

void DrawDib::Draw(const AVFrame& frame, VideoFrame& picture) {
    if (scaler_ == nullptr || frame.width != sourceWidth_ || frame.height != sourceHeight_ ||
        frame.format != sourceFormat_) {
        sws_freeContext(scaler_);
        scaler_ = MakeScaler(frame);
        if (scaler_ == nullptr) throw platform::RuntimeError("this video's picture format cannot be converted");
        sourceWidth_ = frame.width;
        sourceHeight_ = frame.height;
        sourceFormat_ = frame.format;
    }
    ApplyColourDetails(scaler_, frame);
    // The picture is lent to swscale as the output frame's buffer (it frees nothing); starting at
    // the last row with a negative stride writes the rows bottom-up in one pass.
    AVBufferRef* buffer = av_buffer_create(picture.data(), picture.size(), KeepBuffer, nullptr, 0);
    AVFrame* output = av_frame_alloc();
    int result = AVERROR(ENOMEM);
    if (buffer != nullptr && output != nullptr) {
        output->buf[0] = buffer;
        buffer = nullptr;  // the frame owns the reference now
        output->data[0] = picture.data() + (kFrameHeight - 1) * kFrameRowBytes;
        output->linesize[0] = -kFrameRowBytes;
        output->width = kFrameWidth;
        output->height = kFrameHeight;
        output->format = AV_PIX_FMT_BGR24;
        result = sws_scale_frame(scaler_, output, &frame);
    }
    av_buffer_unref(&buffer);
    av_frame_free(&output);
    if (result < 0) throw platform::RuntimeError("this video's frame could not be scaled");
}

}  // namespace video
