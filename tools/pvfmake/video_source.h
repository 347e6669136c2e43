// VideoSource: the converter's video functions, bound at run time from "Quillon2.dll", and the
// OpenGL preview of the frame grabbed last.
#pragma once

#include <cstdint>
#include <string>

#include "host/binding/uninitialized_function.h"
#include "platform/windows_loader.h"

namespace pvf {

// The six entries looked up in the video library; each holds the uninitialized stub until bound.
struct VideoEntries {
    std::int32_t (*AviLength)() = binding::Uninitialized<std::int32_t (*)()>();
    std::int32_t (*AviWidth)() = binding::Uninitialized<std::int32_t (*)()>();
    std::int32_t (*AviHeight)() = binding::Uninitialized<std::int32_t (*)()>();
    void (*InitAvi)() = binding::Uninitialized<void (*)()>();
    std::int32_t (*OpenAvi)(const char*) = binding::Uninitialized<std::int32_t (*)(const char*)>();
    const std::uint8_t* (*GrabFrame)(std::int32_t) = binding::Uninitialized<const std::uint8_t* (*)(std::int32_t)>();
};

VideoEntries& Video();

// Binds one entry by its decorated name; false (the entry keeps its stub) when the module lacks it.
template <class Function>
bool BindVideoEntry(HMODULE module, const char* decoratedName, Function& entry) {
    FARPROC found = GetProcAddress(module, decoratedName);
    if (found == nullptr) return false;
    entry = reinterpret_cast<Function>(found);
    return true;
}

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
