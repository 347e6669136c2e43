// Each round's calls recorded into a file of its own, so that a failing round can be made again by
// quillon-replay on any machine, without the host: the file is kept when the round fails (or when asked)
// and removed when it passes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace hostile {

struct Profile;

// The folder the host was started in, taken before a host moves into a working folder of its own.
const std::filesystem::path& StartFolder();

// The file that round `roundNumber` records into inside `folder`; empty for a library whose calls the
// recorder does not see.
std::filesystem::path RecordingPath(const Profile& profile, const std::filesystem::path& folder,
                                    std::uint64_t roundNumber);

// Records the calls of the process from its making to its end, into `path` (nothing for an empty one).
class RecordedCalls {
public:
    explicit RecordedCalls(std::filesystem::path path);
    ~RecordedCalls();
    RecordedCalls(const RecordedCalls&) = delete;
    RecordedCalls& operator=(const RecordedCalls&) = delete;

    // Throws when the recording stopped before the round's end (the recorder said why on standard error),
    // so that a round never passes with a recording that lacks its last calls.
    void CheckStillRecording() const;

private:
    std::filesystem::path path_;
};

// The command line that replays the recording at `path`, in the folder that the profile's library
// reads its configuration from.
std::string ReplayCommand(const Profile& profile, const std::filesystem::path& path);

// Removes a passing round's recording; a file that cannot be removed is reported on standard error.
void RemoveRecording(const std::filesystem::path& path);

}  // namespace hostile
