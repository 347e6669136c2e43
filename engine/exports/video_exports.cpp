// Exports of video frame grabbing, shared by libQuillon.so and the video-only libQuillon2.so.
#include "engine/content/video/video_grabber.h"
#include "engine/exports/door.h"
#include "platform/runtime_error.h"
#include "quillon.h"

using exports::Guarded;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

void InitAvi(void) {
    Guarded(__func__, [] { video::Grabber().Init(); });
}

int32_t OpenAvi(const char* fileName) {
    return Guarded(__func__, [=] {
        if (fileName == nullptr) throw platform::RuntimeError("no file name was given for the video");
        return video::Grabber().Open(fileName) ? 1 : 0;
    });
}

int32_t AviLength(void) {
    return video::Grabber().Length();
}

const uint8_t* GrabFrame(int32_t position) {
    return Guarded(__func__, [=] { return video::Grabber().Grab(position).data(); });
}

void CloseAvi(void) {
    video::Grabber().Close();
}

int32_t AviWidth(void) {
    return video::Grabber().Width();
}

int32_t AviHeight(void) {
    return video::Grabber().Height();
}

}  // namespace exported
