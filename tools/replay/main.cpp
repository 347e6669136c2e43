// quillon-replay: makes a recorded session's calls again, without anyone at the screen, and says
// whether every result came out as recorded.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/replay/replayer.h"

namespace {

// The exit codes listed here are the values of replay::ReplayOutcome.
constexpr const char* kUsage =
    "usage: quillon-replay FILE [--screenshot PNG] [--until CALL] [--frames N] [--print]\n"
    "                      [--output FOLDER]\n"
    "  FILE             a recording made with QUILLON_RECORD=FILE\n"
    "  --screenshot PNG save the window as PNG once the replay stops\n"
    "  --until CALL     stop after call number CALL, or after the first call of the function CALL\n"
    "  --frames N       stop after N rendered frames\n"
    "  --print          write every call with its arguments and result as it replays\n"
    "  --output FOLDER  where the replayed calls write their files (a screenshot the recorded host\n"
    "                   saved): FOLDER/N-NAME, never the recorded path; replay-output by default\n"
    "Answers 0 when every result, error and frame state is as recorded, 1 at the first that differs\n"
    "(reported with its call), 2 when the recording cannot be replayed.\n";

// Takes only plain decimal digits, so a sign, a space or "0x" fails, and zero is refused. For
// --until, a value that fails here is taken as a function name instead: "--until 12" stops after
// call 12, while "--until Render3D" names a function.
bool ReadCount(const std::string& text, std::uint64_t& count) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    count = std::strtoull(text.c_str(), nullptr, 10);
    return count > 0;
}

// Answers 2, the same as a recording that cannot be replayed.
int Usage(const std::string& problem) {
    std::cerr << "quillon-replay: " << problem << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    replay::ReplayOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // Help is printed and the program ends with 0 at once, whatever else the command line
        // holds.
        if (argument == "--help" || argument == "-h") {
            std::cout << kUsage;
            return 0;
        }
        bool takesValue = argument == "--screenshot" || argument == "--until" || argument == "--frames" ||
                          argument == "--output";
        // Checked before any argv[++i] below, so a trailing option never reads past the last
        // argument.
        if (takesValue && i + 1 == argc) return Usage(argument + " needs a value");
        if (argument == "--screenshot") {
            options.screenshot = argv[++i];
        } else if (argument == "--until") {
            std::string value = argv[++i];
            std::uint64_t call = 0;
            if (ReadCount(value, call)) {
                options.untilCall = call;
            } else {
                options.untilFunction = value;
            }
        } else if (argument == "--frames") {
            std::uint64_t frames = 0;
            if (!ReadCount(argv[++i], frames)) return Usage("--frames takes a whole number above 0");
            options.frames = frames;
        } else if (argument == "--output") {
            options.outputFolder = argv[++i];
        } else if (argument == "--print") {
            options.print = true;
        } else if (!argument.empty() && argument[0] == '-') {
            return Usage("unknown option " + argument);
        } else if (options.recording.empty()) {
            options.recording = argument;
        } else {
            return Usage("one recording at a time");
        }
    }
    if (options.recording.empty()) return Usage("which recording?");
    // Nobody is at the screen: the configuration dialog keeps the saved settings, as the tests run it.
    setenv("QUILLON_NO_CONFIG_DIALOG", "1", 0);
    // Replaying must not record over anything.
    unsetenv("QUILLON_RECORD");
    // Same, Diverged and Refused are 0, 1 and 2, so the outcome is the exit code.
    return static_cast<int>(replay::Replay(options, std::cout));
}
