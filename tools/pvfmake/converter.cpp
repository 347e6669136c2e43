// The steps of a conversion, in the order users see them on the console.
#include "tools/pvfmake/converter.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/console.h"
#include "platform/runtime_error.h"
#include "platform/windows_loader.h"
#include "tools/pvfmake/message_box.h"
#include "tools/pvfmake/output_name.h"
#include "tools/pvfmake/pvf_encoder.h"
#include "tools/pvfmake/video_source.h"

namespace pvf {

namespace {

// False when the library lacks the frame grabber, without which nothing can be converted.
bool BindVideoLibrary() {
    // Kept loaded for the life of the process: the entries point into it.
    HMODULE library = LoadLibraryA("Quillon2.dll");
    if (library == nullptr) return true;
    platform::PrintLine("Initing");
    BindVideoEntries(library);
    if (!binding::IsBound(Video().AviLength)) {
        ShowMessage(kApplicationTitle, "Unable to bind avi portion of Quillon. Re-install.");
    }
    return binding::IsBound(Video().GrabFrame);
}

// A missing file and a file that is no readable video call for different fixes, so they read differently.
std::string OpenFailure(const std::string& argument, const std::string& videoPath) {
    std::error_code unknown;
    if (!std::filesystem::exists(videoPath, unknown) && !unknown) return "Cannot open \"" + argument + "\": no such file";
    return "Cannot open \"" + argument + "\" as a video";
}

void CountDown() {
    using std::chrono::milliseconds;
    platform::PrintLine("Saved exiting on 3...");
    std::this_thread::sleep_for(milliseconds(1000));
    platform::PrintLine("2...");
    std::this_thread::sleep_for(milliseconds(1000));
    platform::PrintLine("And we're outta here..");
    std::this_thread::sleep_for(milliseconds(1000));
}

}  // namespace

int RunConverter(const std::string& argument, const std::string& videoPath) {
    if (!BindVideoLibrary()) return 0;
    const std::string outputName = OutputName(argument);
    platform::PrintLine("Converting " + argument);
    VideoSource::Init();
    const std::int32_t opened = VideoSource::Open(videoPath);
    platform::PrintLine("Attempt to open result:" + std::to_string(opened));
    // Going on without a video would save an empty file and report success.
    if (opened != 1) throw platform::RuntimeError(OpenFailure(argument, videoPath));
    PvfEncoder encoder(outputName);
    const auto frames = static_cast<std::int32_t>(VideoSource::FrameCount());
    for (std::int32_t i = 1; i <= frames; ++i) {
        platform::PrintLine("Encoding Frame " + std::to_string(i));
        if (VideoSource::Grab(i) == nullptr) {
            throw platform::RuntimeError("Frame " + std::to_string(i) + " of \"" + argument + "\" cannot be decoded");
        }
        encoder.AddFrame(VideoSource::CurrentFrame());
    }
    platform::PrintLine("Encoded. Saving " + outputName);
    encoder.Save();
    CountDown();
    return 0;
}

}  // namespace pvf
