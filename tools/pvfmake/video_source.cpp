// The video entries and the preview drawing over OpenGL 1.2 and the 2D layer.
#include "tools/pvfmake/video_source.h"

#include <GL/gl.h>

#include "host/binding/slot_binding.h"
#include "platform/console.h"
#include "tools/pvfmake/display_2d.h"
#include "tools/pvfmake/pvf_format.h"

#ifndef GL_BGR
// Defined when gl.h lacks this OpenGL 1.2 format, which Upload passes.
#define GL_BGR 0x80E0
#endif

namespace pvf {

namespace {
// The frame last set by Grab or SetCurrentFrame; Upload, Plot and CurrentFrame all read it, and a
// Grab that fails sets it to null.
const std::uint8_t* currentFrame = nullptr;
GLuint previewTexture = 0;

// 0 when no display is open, so DrawQuad given a width or height of 0 then draws a quad with no
// area.
int DisplayWidth() { return Display2D::Current() != nullptr ? Display2D::Current()->Width() : 0; }
int DisplayHeight() { return Display2D::Current() != nullptr ? Display2D::Current()->Height() : 0; }
}  // namespace

VideoEntries& Video() {
    // Made on first use; its entries stay unbound until BindVideoEntries fills them.
    static VideoEntries entries;
    return entries;
}

void BindVideoEntries(HMODULE module) {
    VideoEntries& video = Video();
// quillon.h lists its exports through these macros: general exports expand to nothing, and each
// video export binds the field of the same name in video to the module's symbol.
#define QUILLON_EXPORT(Result, Name, Parameters)
#define QUILLON_VIDEO_EXPORT(Result, Name, Parameters) HOST_BIND_SLOT(video.Name, module, Result, Name, Parameters)
#include "quillon.h"
}

namespace VideoSource {

int Init() {
    Video().InitAvi();
    return 0;
}

std::int32_t Open(const std::string& fileName) { return Video().OpenAvi(fileName.c_str()); }

const std::uint8_t* Grab(std::int32_t position) {
    currentFrame = Video().GrabFrame(position);
    return currentFrame;
}

// One less than AviLength: with a length of 100, RunConverter grabs positions 1 to 99.
double FrameCount() { return Video().AviLength() - 1; }

int Width() { return kPictureSize; }

int Height() { return kPictureSize; }

const std::uint8_t* CurrentFrame() { return currentFrame; }

void SetCurrentFrame(const std::uint8_t* frame) { currentFrame = frame; }

int CreateTexture() {
    glGenTextures(1, &previewTexture);
    // glGenTextures only reserves a name; the texture is neither bound nor given storage here.
    platform::PrintLine(std::to_string(previewTexture));
    return 0;
}

int Upload() {
    // Writes into the texture bound to GL_TEXTURE_2D, which must already hold at least 256 x 256
    // texels; currentFrame must point at a whole 196608-byte frame of blue, green, red.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kPictureSize, kPictureSize, GL_BGR, GL_UNSIGNED_BYTE, currentFrame);
    return 0;
}

int DrawQuad(int x, int y, int width, int height) {
    // A width or height of 0 stands for the whole display.
    if (width == 0) width = DisplayWidth();
    if (height == 0) height = DisplayHeight();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, previewTexture);
    glBegin(GL_QUADS);
    // The texture's first row is the picture's bottom row, and y grows downwards on the display.
    glTexCoord2f(0, 1);
    glVertex2f(static_cast<float>(x), static_cast<float>(y));
    glTexCoord2f(1, 1);
    glVertex2f(static_cast<float>(x + width), static_cast<float>(y));
    glTexCoord2f(1, 0);
    glVertex2f(static_cast<float>(x + width), static_cast<float>(y + height));
    glTexCoord2f(0, 0);
    glVertex2f(static_cast<float>(x), static_cast<float>(y + height));
    glEnd();
    // Unbinding and disabling again leave untextured drawing such as FillRect as it was.
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    return 0;
}

int Plot() {
    Display2D* display = Display2D::Current();
    if (display == nullptr || currentFrame == nullptr) return 0;
    for (int x = 0; x < kPictureSize; ++x) {
        for (int y = 0; y < kPictureSize; ++y) {
            const std::uint8_t* pixel = currentFrame + y * kPictureRowBytes + x * 3;
            display->SetColour(pixel[2], pixel[1], pixel[0]);
            display->FillRect(x, kPictureSize - y, 1, 1);
        }
    }
    return 0;
}

unsigned PreviewTexture() { return previewTexture; }

}  // namespace VideoSource

}  // namespace pvf
