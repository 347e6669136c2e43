// pvfmake: converts an AVI video into a PVF file of 256 x 256 frames.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/binding/host_startup.h"
#include "platform/runtime_error.h"
#include "tools/pvfmake/converter.h"

namespace {

std::filesystem::path ProgramDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// The video the user means: a relative name is looked for where the program was started first.
std::string VideoPath(const std::string& argument, const std::filesystem::path& startDirectory) {
    std::filesystem::path given(argument);
    if (given.is_relative() && std::filesystem::exists(startDirectory / given)) return (startDirectory / given).string();
    return argument;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pvfmake VIDEO.avi   (writes VIDEO.pvf beside the program)\n");
        return 2;
    }
    try {
        const std::filesystem::path startDirectory = std::filesystem::current_path();
        // Relative file names, the output among them, resolve beside the program.
        std::filesystem::current_path(ProgramDirectory());
        binding::StartHostRuntime();
        return pvf::RunConverter(argv[1], VideoPath(argv[1], startDirectory));
    } catch (const platform::RuntimeError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pvfmake: %s\n", error.what());
        return 1;
    }
}
