// Command-line parsing and the start-up folder shared by the sample programs.
#include "samples/common/run_options.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace samples {

bool ParseRunOptions(int argc, char** argv, RunOptions& options, const ExtraOption& extra) {
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            char* end = nullptr;
            options.frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || options.frames < 1) return false;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && hasValue) {
            // Named from where the user started us, before we move to the program's own folder.
            options.screenshot = std::filesystem::absolute(argv[++i]).string();
        } else if (std::strcmp(argv[i], "--no-dialog") == 0) {
            setenv("QUILLON_NO_CONFIG_DIALOG", "1", 1);
        } else if (!extra || !extra(argc, argv, i)) {
            return false;
        }
    }
    return true;
}

void MoveToProgramFolder() {
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    std::filesystem::current_path(program.parent_path());
}

}  // namespace samples
