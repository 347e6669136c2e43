// Makes every call of a recording again, feeding the engine the recorded frame steps and input, and
// stops at the first call whose result or error, or the first frame whose state, differs.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace replay {

struct ReplayOptions {
    std::string recording;
    std::string screenshot;             // "" for none
    std::optional<std::uint64_t> untilCall;    // stop after this call number
    std::optional<std::string> untilFunction;  // stop after the first call of this function
    std::optional<std::uint64_t> frames;       // stop after this many frames
    bool print = false;                        // write every call with its result as it replays
    std::string outputFolder = "replay-output";  // where replayed calls write their files
};

enum class ReplayOutcome { Same = 0, Diverged = 1, Refused = 2 };

// Replays; what happened goes to `report`, a recording that cannot be replayed ends as Refused with
// its reason there.
ReplayOutcome Replay(const ReplayOptions& options, std::ostream& report);

}  // namespace replay
