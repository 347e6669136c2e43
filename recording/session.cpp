// The session: the recording file, the records fed to a replay, and the frames' state digests.
#include "recording/session.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "recording/byte_stream.h"
#include "recording/file_digest.h"
#include "recording/interface_digest.h"
#include "recording/recording_error.h"
#include "platform/version.h"

namespace recording {

namespace detail {
Mode currentMode = Mode::Off;
}

namespace {

struct Session {
    std::recursive_mutex mutex;
    int file = -1;
    std::string path;
    // The bytes of the file up to the end of its last whole record.
    off_t whole = 0;
    std::deque<std::pair<RecordKind, std::string>> fed;
    std::string divergence;
    std::map<StatePart, StateDigester> digesters;
    std::uint32_t frame = 0;
};

// Never destroyed: a host's exit handlers may still call the libraries after static objects die.
Session& TheSession() {
    static Session& session = *new Session();
    return session;
}

// The refusal of the call running on this thread: calls on other threads must not take it.
thread_local std::string callError;

const char* KindName(RecordKind kind) {
    switch (kind) {
        case RecordKind::Call: return "a call";
        case RecordKind::FrameStep: return "a frame step";
        case RecordKind::Input: return "an input capture";
        case RecordKind::Pointer: return "a pointer position";
        case RecordKind::File: return "a file";
        case RecordKind::FrameState: return "a frame's state";
    }
    return "an unknown record";
}

void CloseFile(Session& session) {
    if (session.file >= 0) ::close(session.file);
    session.file = -1;
    detail::currentMode = Mode::Off;
}

void StopRecording(Session& session, const std::string& why) {
    std::fprintf(stderr, "Quillon: recording into \"%s\" stopped: %s\n", session.path.c_str(), why.c_str());
    CloseFile(session);
}

// A failed write (a full disk, a size limit) may have left part of the record in the file: the file is cut
// back to its last whole record, so that it replays up to there.
void WriteThrough(Session& session, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t count = ::write(session.file, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            std::string why = count < 0 ? std::strerror(errno) : "the file takes no more";
            why += ::ftruncate(session.file, session.whole) == 0
                       ? "; the file is cut back to its last whole record (" + std::to_string(session.whole) + " bytes)"
                       : std::string("; cannot cut the file back to its last whole record: ") + std::strerror(errno);
            StopRecording(session, why);
            return;
        }
        written += static_cast<std::size_t>(count);
    }
    session.whole += static_cast<off_t>(bytes.size());
}

std::string HeaderBytes() {
    ByteWriter header;
    header.Raw(std::string_view(kMagic, sizeof kMagic));
    header.U32(kFormatVersion).U32(QUILLON_VERSION_NUMBER).U64(kInterfaceDigest);
    return header.Written();
}

// A forked child writes nothing into its parent's recording: the file is the parent's. No lock: another
// thread of the parent may have held it at the fork.
void StopInForkedChild() {
    CloseFile(TheSession());
}

}  // namespace

void StartFromEnvironment() {
    static const bool started = [] {
        const char* path = std::getenv(kRecordVariable);
        if (path == nullptr || *path == '\0') return false;
        const std::string file = path;
        // The recording is this process's: a program it starts must not replace it with its own.
        ::unsetenv(kRecordVariable);
        return StartRecording(file);
    }();
    (void)started;
}

// The file is made afresh and never opened over an existing one: another process recording into the same
// name (a helper that inherited QUILLON_RECORD) would otherwise cut it short or write into its middle. It
// holds what was typed, so only its owner reads it.
int CreateExclusively(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

bool StartRecording(const std::string& path) {
    Stop();
    Session& session = TheSession();
    std::lock_guard lock(session.mutex);
    session.path = path;
    session.frame = 0;
    session.whole = 0;
    session.file = CreateExclusively(path);
    if (session.file < 0 && errno == EEXIST) {
        session.path = path + "-" + std::to_string(::getpid());
        session.file = CreateExclusively(session.path);
        if (session.file >= 0) {
            std::fprintf(stderr, "Quillon: \"%s\" exists already (an earlier recording, or another process's): recording into \"%s\"\n",
                         path.c_str(), session.path.c_str());
        }
    }
    if (session.file < 0) {
        std::fprintf(stderr, "Quillon: cannot record into \"%s\": %s\n", session.path.c_str(), std::strerror(errno));
        return false;
    }
    static const bool stopsInChildren = (::pthread_atfork(nullptr, nullptr, &StopInForkedChild), true);
    (void)stopsInChildren;
    detail::currentMode = Mode::Recording;
    WriteThrough(session, HeaderBytes());
    return IsRecording();
}

std::string RecordingPath() {
    Session& session = TheSession();
    std::lock_guard lock(session.mutex);
    return IsRecording() ? session.path : std::string();
}

void Stop() {
    Session& session = TheSession();
    std::lock_guard lock(session.mutex);
    CloseFile(session);
    session.fed.clear();
}

void Write(RecordKind kind, const std::string& payload) {
    Session& session = TheSession();
    std::lock_guard lock(session.mutex);
    if (!IsRecording()) return;
    if (payload.size() > kLargestRecord) {
        StopRecording(session, std::string("a record of ") + KindName(kind) + " would hold " + std::to_string(payload.size()) +
                                   " bytes, more than a recording's limit of " + std::to_string(kLargestRecord));
        return;
    }
    ByteWriter record;
    record.U8(static_cast<std::uint8_t>(kind)).U32(static_cast<std::uint32_t>(payload.size()));
    WriteThrough(session, record.Written() + payload);
}

void NoteRefusal(const char* function, const std::string& reason) {
    if (IsActive()) callError = std::string(function) + ": " + reason;
}

std::string TakeCallError() {
    return std::exchange(callError, std::string());
}

void NoteFileRead(const char* path) {
    if (path == nullptr) return;
    ByteWriter record;
    record.Text(path);
    // A path that is not a regular file is kept as missing: the recorder reads nothing that the call
    // itself would then not find (a FIFO's bytes) and never waits on it.
    const std::optional<FileDigest> file = DigestOfFile(path);
    record.U64(file ? file->size : kAbsent).U64(file ? file->digest : 0);
    Write(RecordKind::File, record.Written());
}

void StartReplay() {
    Stop();
    Session& session = TheSession();
    std::lock_guard lock(session.mutex);
    session.frame = 0;
    detail::currentMode = Mode::Replaying;
}

void Feed(RecordKind kind, std::string payload) {
    Session& session = TheSession();
    std::lock_guard lock(session.mutex);
    session.fed.emplace_back(kind, std::move(payload));
}

std::string Take(RecordKind kind) {
    Session& session = TheSession();
    std::lock_guard lock(session.mutex);
    if (session.fed.empty() || session.fed.front().first != kind) {
        std::string found = session.fed.empty() ? "nothing more before the call" : KindName(session.fed.front().first);
        std::string text = std::string("the engine asked for ") + KindName(kind) + " where the recording has " + found;
        if (session.divergence.empty()) session.divergence = text;
        throw RecordingError(text);
    }
    std::string payload = std::move(session.fed.front().second);
    session.fed.pop_front();
    return payload;
}

std::string TakeDivergence() {
    Session& session = TheSession();
    std::lock_guard lock(session.mutex);
    return std::exchange(session.divergence, std::string());
}

std::size_t FedLeft() {
    Session& session = TheSession();
    std::lock_guard lock(session.mutex);
    return session.fed.size();
}

void ClearFed() {
    Session& session = TheSession();
    std::lock_guard lock(session.mutex);
    session.fed.clear();
}

void AddStateDigester(StatePart part, StateDigester digester) {
    Session& session = TheSession();
    std::lock_guard lock(session.mutex);
    session.digesters[part] = digester;
}

void FrameEnded() {
    if (!IsActive()) return;
    Session& session = TheSession();
    std::lock_guard lock(session.mutex);
    ++session.frame;
    Digest digest;
    for (const auto& [part, digester] : session.digesters) digester(digest);
    if (IsRecording()) {
        Write(RecordKind::FrameState, ByteWriter().U32(session.frame).U64(digest.Value()).Written());
        return;
    }
    ByteReader recorded(Take(RecordKind::FrameState));
    std::uint32_t frame = recorded.U32("the frame number");
    std::uint64_t expected = recorded.U64("the state digest");
    if (expected != digest.Value() && session.divergence.empty()) {
        session.divergence = "the state after frame " + std::to_string(frame) + " differs: digest " +
                             DigestText(digest.Value()) + ", recorded " + DigestText(expected);
    }
}

float FrameStep(float measured) {
    if (IsRecording()) {
        Write(RecordKind::FrameStep, ByteWriter().Float(measured).Written());
        return measured;
    }
    if (!IsReplaying()) return measured;
    ByteReader recorded(Take(RecordKind::FrameStep));
    return recorded.Float("the frame step");
}

std::string DigestText(std::uint64_t digest) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(digest));
    return text;
}

}  // namespace recording
