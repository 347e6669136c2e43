// The peak memory of a conversion is read from the kernel's high-water mark of a fresh process.
#include "bench/pvf/noise_conversion.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/runtime_error.h"
#include "tools/pvfmake/pvf_encoder.h"

namespace bench_pvf {

namespace {

// The flag marks the child run that PeakMemoryOfConversion starts; IsPeakMemoryRun looks for it as
// argv[1].
constexpr const char* kRunFlag = "--peak-memory-run";

// VmHWM is the peak resident size in kB; std::stol skips the spaces after the label and stops at "
// kB". Without that line the result is 0.
long HighWaterMarkKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

}  // namespace

const std::vector<std::vector<std::uint8_t>>& NoisePictures() {
    static const std::vector<std::vector<std::uint8_t>> pictures = [] {
        std::vector<std::vector<std::uint8_t>> made;
        // A fixed seed and three xorshift steps per byte give the same 16 pictures in every
        // process, keeping the byte taken from the top of the state.
        std::uint32_t state = 2463534242u;
        for (int p = 0; p < 16; ++p) {
            std::vector<std::uint8_t> picture(pvf::kPictureBytes);
            for (std::uint8_t& byte : picture) {
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                byte = static_cast<std::uint8_t>(state >> 24);
            }
            made.push_back(std::move(picture));
        }
        return made;
    }();
    return pictures;
}

long PeakMemoryOfConversion(int frames, const std::filesystem::path& folder) {
    // Named before the shell starts, for which /proc/self/exe would be the shell.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // Single quotes keep paths with spaces whole in the shell, and the child gets argc 4: the
    // flag, the frame count and the folder.
    const std::string command = "'" + self + "' " + std::string(kRunFlag) + " " + std::to_string(frames) + " '" +
                                folder.string() + "'";
    FILE* run = popen(command.c_str(), "r");
    if (run == nullptr) return 0;
    long kilobytes = 0;
    // The child's only standard output is the number printed by RunPeakMemoryConversion; a failed
    // read, or an exit status other than 0, gives 0.
    if (std::fscanf(run, "%ld", &kilobytes) != 1) kilobytes = 0;
    return pclose(run) == 0 ? kilobytes : 0;
}

bool IsPeakMemoryRun(int argc, char** argv) { return argc == 4 && std::string(argv[1]) == kRunFlag; }

int RunPeakMemoryConversion(int argc, char** argv) {
    (void)argc;
    const int frames = std::stoi(argv[2]);
    const std::filesystem::path output = std::filesystem::path(argv[3]) / ("noise-" + std::to_string(frames) + ".pvf");
    try {
        const auto& pictures = NoisePictures();
        pvf::PvfEncoder encoder(output.string());
        // Frames cycle through the 16 pictures, so frame 16 reuses picture 0.
        for (int i = 0; i < frames; ++i) encoder.AddFrame(pictures[i % pictures.size()].data());
        encoder.Save();
    } catch (const platform::RuntimeError& error) {
        std::fprintf(stderr, "pvf-bench: %s\n", error.what());
        return 1;
    }
    std::filesystem::remove(output);
    // Printed after Save, so the mark covers the whole encoding in this process.
    std::printf("%ld\n", HighWaterMarkKilobytes());
    return 0;
}

}  // namespace bench_pvf
