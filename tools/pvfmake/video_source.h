// VideoSource: the converter's video functions, bound at run time from "Quillon2.dll", and the
// OpenGL preview of the frame grabbed last.
#pragma once

#include <cstdint>
#include <string>

#include "host/binding/uninitialized_function.h"
#include "platform/windows_loader.h"
#include "quillon.h"

namespace pvf {

// The video library's entries, from its own list in quillon.h; each holds the uninitialized stub until
// bound.
struct VideoEntries {
#define QUILLON_EXPORT(Result, Name, Parameters)
#define QUILLON_VIDEO_EXPORT(Result, Name, Parameters) \
    Result(*Name) Parameters = binding::Uninitialized<Result(*) Parameters>();
#include "quillon.h"
};

VideoEntries& Video();

// Looks every entry up in `module` by its decorated name; an entry the module lacks keeps the stub.
void BindVideoEntries(HMODULE module);

namespace VideoSource {

int Init();
std::int32_t Open(const std::string& fileName);
// Grabs a frame, keeps it as the current frame and returns it (null when the library has none).
const std::uint8_t* Grab(std::int32_t position);
double FrameCount();
int Width();
int Height();
const std::uint8_t* CurrentFrame();
// Makes a picture from elsewhere (a PVF reader) the current frame, for the preview functions.
void SetCurrentFrame(const std::uint8_t* frame);

// Preview functions; they need an open Display2D and its OpenGL context.
int CreateTexture();
int Upload();
int DrawQuad(int x, int y, int width, int height);
int Plot();
unsigned PreviewTexture();

}  // namespace VideoSource

}  // namespace pvf
