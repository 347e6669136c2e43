// The process's one recording session: off, recording into the file that QUILLON_RECORD names, or
// replaying for quillon-replay.
//
// Every library of ours and the replayer share it (it lives in the recorder library they all link), so
// the calls of all three libraries land in one recording in the order the host made them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "recording/digest.h"
#include "recording/format.h"
#include "recording/recording_api.h"

namespace recording {

constexpr const char* kRecordVariable = "QUILLON_RECORD";

enum class Mode : std::uint8_t { Off, Recording, Replaying };

namespace detail {
RECORDING_API extern Mode currentMode;
}

// The one branch each export takes when nothing is being recorded.
inline bool IsRecording() {
    return __builtin_expect(detail::currentMode == Mode::Recording, 0);
}
inline bool IsReplaying() {
    return __builtin_expect(detail::currentMode == Mode::Replaying, 0);
}
inline bool IsActive() {
    return __builtin_expect(detail::currentMode != Mode::Off, 0);
}

// ---- Recording -----------------------------------------------------------------------------------

// Starts recording into the file that QUILLON_RECORD names, once, as the first library of ours loads,
// and takes the variable out of the environment: programs the process starts do not record over it.
RECORDING_API void StartFromEnvironment();

// Records from now on into `path`, as QUILLON_RECORD does from the start; a recording already running
// ends first. The file is made new (mode 0600): when `path` exists already, the recording goes to
// "path-PID" instead, which standard error names, and an existing file is never written over. False,
// with the reason on standard error, when no file can be made.
RECORDING_API bool StartRecording(const std::string& path);
// The file being recorded into now ("path" or "path-PID"); "" when not recording.
RECORDING_API std::string RecordingPath();
// Ends the recording (or replay); calls go on unrecorded. A forked child stops recording by itself.
RECORDING_API void Stop();

// Writes one record through to the file at once, so that a crash loses nothing written before it.
// A write that fails is reported on standard error and ends the recording.
RECORDING_API void Write(RecordKind kind, const std::string& payload);

// A refusal of the call running now, kept for its record as LastError reads it: "<function>: <reason>".
// Each library's door reports its refusals here.
RECORDING_API void NoteRefusal(const char* function, const std::string& reason);
RECORDING_API std::string TakeCallError();

// Records the path, size and digest of a file that a call is about to read by name.
RECORDING_API void NoteFileRead(const char* path);

// ---- Replaying -----------------------------------------------------------------------------------

// Switches the process to replaying (stopping any recording QUILLON_RECORD started).
RECORDING_API void StartReplay();
// The replayer hands over the records that the next call will ask for, in their order.
RECORDING_API void Feed(RecordKind kind, std::string payload);
// The next fed record, which must be of `kind`; otherwise the replay has left the recording's path,
// which is kept as the divergence and thrown as a RecordingError.
RECORDING_API std::string Take(RecordKind kind);
// What made the replay leave the recording's path; "" while it follows it. Clears it.
RECORDING_API std::string TakeDivergence();
// Records fed and not taken: a call that asked for less than the recording says it did.
RECORDING_API std::size_t FedLeft();
RECORDING_API void ClearFed();

// ---- Frames --------------------------------------------------------------------------------------

// Adds what a library holds to the frame's state digest (nodes' world transforms, bodies' motion).
// The parts go in in this order whenever their libraries were loaded, so that a replay that loads
// them in another order digests the same.
enum class StatePart : std::uint8_t { Scenes, PhysicsWorlds, OdeBodies };
using StateDigester = void (*)(Digest& digest);
RECORDING_API void AddStateDigester(StatePart part, StateDigester digester);

// Ends a frame: records the digest of every library's state, or compares it with the recorded one.
RECORDING_API void FrameEnded();

// The seconds this frame moves the engine on by: `measured` (written down) when recording, the
// recorded step when replaying.
RECORDING_API float FrameStep(float measured);

}  // namespace recording
