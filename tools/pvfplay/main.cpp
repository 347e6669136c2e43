// pvfplay: plays a PVF file in a window, or with --png DIR writes each frame as a PNG file.
//
//   pvfplay FILE.pvf [--png FOLDER]
#include <SDL2/SDL.h>
#include <GL/gl.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/runtime_error.h"
#include "tools/pvfmake/display_2d.h"
#include "tools/pvfmake/pvf_format.h"
#include "tools/pvfmake/pvf_reader.h"
#include "tools/pvfplay/png_writer.h"
#include "tools/pvfmake/video_source.h"

namespace {

constexpr int kFrameMilliseconds = 40;

void WriteFrames(pvf::PvfReader& reader, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::array<std::uint8_t, pvf::kPictureBytes> rgb{};
    while (reader.NextFrame()) {
        // Top row first, red, green, blue: the reader's picture runs bottom-up in blue, green, red.
        const std::uint8_t* picture = reader.Picture().data();
        for (int row = 0; row < pvf::kPictureSize; ++row) {
            const std::uint8_t* source = picture + (pvf::kPictureSize - 1 - row) * pvf::kPictureRowBytes;
            std::uint8_t* target = rgb.data() + row * pvf::kPictureRowBytes;
            for (int x = 0; x < pvf::kPictureSize; ++x) {
                target[x * 3] = source[x * 3 + 2];
                target[x * 3 + 1] = source[x * 3 + 1];
                target[x * 3 + 2] = source[x * 3];
            }
        }
        char name[32];
        std::snprintf(name, sizeof name, "frame%05d.png", reader.FramesRead());
        pvfplay::WritePng((folder / name).string(), rgb.data(), pvf::kPictureSize, pvf::kPictureSize);
    }
    std::printf("%d frames written to %s\n", reader.FrameCount(), folder.string().c_str());
}

// A window needs an X or Wayland display; without one, say so instead of whatever the window system
// would make of it.
bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

void Play(pvf::PvfReader& reader) {
    namespace VideoSource = pvf::VideoSource;
    pvf::Display2D display("pvfplay", pvf::kPictureSize * 2, pvf::kPictureSize * 2);
    VideoSource::CreateTexture();
    // The preview functions upload into an existing texture; they make none themselves.
    glBindTexture(GL_TEXTURE_2D, VideoSource::PreviewTexture());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, pvf::kPictureSize, pvf::kPictureSize, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    while (reader.NextFrame() && display.PumpEvents()) {
        display.Clear();
        VideoSource::SetCurrentFrame(reader.Picture().data());
        glBindTexture(GL_TEXTURE_2D, VideoSource::PreviewTexture());
        VideoSource::Upload();
        VideoSource::DrawQuad(0, 0, 0, 0);
        display.Flip();
        SDL_Delay(kFrameMilliseconds);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    std::string pngFolder;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--png" && i + 1 < argc) {
            pngFolder = argv[++i];
        } else {
            file = argument;
        }
    }
    if (file.empty()) {
        std::fprintf(stderr, "usage: pvfplay FILE.pvf [--png FOLDER]\n");
        return 2;
    }
    try {
        if (pngFolder.empty() && !HasDisplay()) {
            std::fprintf(stderr,
                         "pvfplay: no display to play %s on (DISPLAY is not set); start an X server, or write "
                         "its frames as PNG files with --png FOLDER\n",
                         file.c_str());
            return 1;
        }
        pvf::PvfReader reader(file);
        if (!pngFolder.empty()) {
            WriteFrames(reader, pngFolder);
        } else {
            Play(reader);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pvfplay: %s\n", error.what());
        return 1;
    }
}
