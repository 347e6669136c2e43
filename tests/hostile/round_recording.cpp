/*
 * Works out where each hostile round records its calls, starts and stops that recording around the
 * round, and builds the shell line that replays it. StartFolder reads a value taken during static
 * initialization, so RecordingPath and ReplayCommand resolve relative folders against the folder
 * the host was launched in, even after main() changes directory. A RecordedCalls starts recording
 * when it is made and stops when it is destroyed, and CheckStillRecording is called before a round
 * counts as passed.
 */
#include "tests/hostile/round_recording.h"

#include <cinttypes>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/windows_loader.h"
#include "recording/session.h"
#include "tests/hostile/hostile.h"

namespace hostile {

namespace {

// Keeps the path together with the error from reading it, so a load-time failure surfaces later in
// StartFolder rather than during static initialization.
struct Folder {
    std::filesystem::path path;
    std::error_code error;
};

Folder CurrentFolder() {
    Folder folder;
    folder.path = std::filesystem::current_path(folder.error);
    return folder;
}

// Taken as the program loads, before its main() can move elsewhere.
const Folder kStartFolder = CurrentFolder();

// Single-quotes text for a POSIX shell, and each quote inside becomes '\'' (close, escaped quote,
// reopen); for example, it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The replayer of the same build, which sits beside the hosts; its bare name where it does not.
std::string Replayer() {
    const std::filesystem::path beside = platform::ProgramDirectory() / "quillon-replay";
    std::error_code error;
    return std::filesystem::exists(beside, error) ? beside.string() : "quillon-replay";
}

}  // namespace

const std::filesystem::path& StartFolder() {
    if (kStartFolder.error) {
        throw std::runtime_error("cannot tell the folder the host was started in: " + kStartFolder.error.message());
    }
    return kStartFolder.path;
}

std::filesystem::path RecordingPath(const Profile& profile, const std::filesystem::path& folder,
                                    std::uint64_t roundNumber) {
    if (!profile.recorded) return {};
    char name[96];
    // Library Quillon2 and round 1 give hostile-Quillon2-round-1.rec, the name the replay test
    // looks for.
    std::snprintf(name, sizeof name, "hostile-%s-round-%" PRIu64 ".rec", profile.library, roundNumber);
    // If folder is absolute, std::filesystem's operator/ replaces the start folder with it instead
    // of joining the two.
    return StartFolder() / folder / name;
}

RecordedCalls::RecordedCalls(std::filesystem::path path) : path_(std::move(path)) {
    if (path_.empty()) return;
    // The round's own name: an earlier run's file of that round is replaced, as the recorder never does.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    if (!recording::StartRecording(path_.string())) {
        throw std::runtime_error("cannot record the round's calls into " + path_.string() + " (see above why)");
    }
}

RecordedCalls::~RecordedCalls() {
    // Only an instance that started a recording stops one, so a RecordedCalls for a library the
    // recorder does not see leaves the recorder alone.
    if (!path_.empty()) recording::Stop();
}

void RecordedCalls::CheckStillRecording() const {
    if (!path_.empty() && !recording::IsRecording()) {
        throw std::runtime_error("the recording " + path_.string() + " stopped before the round's end (see above why)");
    }
}

std::string ReplayCommand(const Profile& profile, const std::filesystem::path& path) {
    // An empty replayFolder means the replay runs where the host was started.
    const std::filesystem::path& folder = profile.replayFolder.empty() ? StartFolder() : profile.replayFolder;
    return "cd " + Quoted(folder.string()) + " && " + Quoted(Replayer()) + " " + Quoted(path.string());
}

void RemoveRecording(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) std::fprintf(stderr, "hostile host: cannot remove %s: %s\n", path.c_str(), error.message().c_str());
}

}  // namespace hostile
