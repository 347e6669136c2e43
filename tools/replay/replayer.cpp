#include "tools/replay/replayer.h"

#include <dlfcn.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "recording/call_record.h"
#include "recording/byte_stream.h"
#include "recording/digest.h"
#include "recording/file_digest.h"
#include "recording/interface_digest.h"
#include "recording/recording_error.h"
#include "recording/recording_reader.h"
#include "recording/session.h"
#include "platform/version.h"
#include "platform/windows_loader.h"
#include "tools/replay/replay_table.h"
#include "tools/replay/value_text.h"

namespace replay {

namespace {

// By recording::Library, as hosts name them to LoadLibraryA.
constexpr std::array<const char*, recording::kLibraryCount> kLibraryNames = {"Quillon", "Quillon2", "OdeWrap"};

std::string SonameOf(recording::Library library) {
    return platform::LinuxLibraryNames(kLibraryNames[static_cast<std::size_t>(library)]).front();
}

// Why the system's loader refuses the library (a dependency missing, say); LoadLibraryA keeps quiet.
std::string LoadFailure(recording::Library library) {
    if (dlopen(SonameOf(library).c_str(), RTLD_NOW | RTLD_LOCAL) != nullptr) return "";
    return std::string(": ") + dlerror();
}

std::string VersionText(std::uint32_t number) {
    return std::to_string(number / 10000) + "." + std::to_string(number / 100 % 100) + "." + std::to_string(number % 100);
}

// Refuses a recording that another interface wrote: its calls would mean other things here.
void CheckHeader(const std::string& name, const recording::Header& header) {
    if (header.libraryVersion / 10000 != QUILLON_VERSION_MAJOR || header.interfaceDigest != recording::kInterfaceDigest) {
        throw recording::RecordingError(
            "the recording \"" + name + "\" was made with Quillon " + VersionText(header.libraryVersion) + " (interface " +
            recording::DigestText(header.interfaceDigest) + "); this is Quillon " +
            VersionText(QUILLON_VERSION_NUMBER) + " (interface " + recording::DigestText(recording::kInterfaceDigest) +
            "): replay it with the version that recorded it");
    }
}

// A file the recorded call read must be here, as it was: a regular file of the recorded size and digest.
// The path comes from elsewhere, so the replay reads no more than the recorded size, of a regular file
// only, and says nothing of a file it cannot read but that it cannot.
void CheckFile(const std::string& payload) {
    recording::ByteReader reader(payload);
    std::string path;
    reader.Text("the file's path", path);
    std::uint64_t size = reader.U64("the file's size");
    std::uint64_t digest = reader.U64("the file's digest");
    reader.ExpectEnd("a file record");
    if (size == recording::kAbsent) return;  // it was missing then too; the call's result says the rest
    const std::string named = "the file \"" + Escaped(path) + "\"";
    if (size > recording::kLargestReplayedFile) {
        throw recording::RecordingError("the recording claims " + named + " held " + std::to_string(size) +
                                        " bytes, more than a replay reads (" + std::to_string(recording::kLargestReplayedFile) + ")");
    }
    std::string problem;
    const std::optional<recording::FileDigest> here = recording::DigestOfFileUpTo(path, problem, size);
    if (!here) throw recording::RecordingError("the recording needs " + named + ", which cannot be read here: " + problem);
    if (here->size != size || here->digest != digest) {
        throw recording::RecordingError(named + " differs from the one recorded (" + std::to_string(here->size) +
                                        " bytes here, " + std::to_string(size) + " then)");
    }
}

const ReplayFunction* FunctionOf(recording::Library library, const std::string& name) {
    const ReplayFunction* entry = FindFunction(library, name);
    if (entry == nullptr) {
        throw recording::RecordingError("the recording calls \"" + Escaped(name) + "\", which " +
                                        recording::LibraryName(library) + " does not have");
    }
    return entry;
}

// One pass over every call before anything runs: each decodes, names a function its library has, and
// holds that function's arguments in their types with every array as long as its count and stride say.
// A recording is outside input: a call the libraries would read past the end of is refused here.
void CheckCalls(const std::string& name, const std::vector<recording::Record>& records) {
    std::uint64_t calls = 0;
    for (const recording::Record& record : records) {
        if (record.kind != recording::RecordKind::Call) continue;
        ++calls;
        std::string function;
        try {
            recording::CallFields call = recording::DecodeCall(record.payload);
            function = Escaped(call.function);
            ArgumentChecker arguments(call.arguments);
            FunctionOf(call.library, call.function)->check(arguments);
        } catch (const recording::RecordingError& error) {
            throw recording::RecordingError("the recording \"" + name + "\" has record " + std::to_string(record.number) +
                                            " (at byte " + std::to_string(record.offset) + "), call " + std::to_string(calls) +
                                            (function.empty() ? "" : " (" + function + ")") + ", that cannot be replayed: " +
                                            error.what());
        }
    }
}

class Libraries {
public:
    // The export `name` of `library`, with its entry in the replay table; loads the library on first use.
    std::pair<void*, const ReplayFunction*> Find(recording::Library library, const std::string& name) {
        auto index = static_cast<std::size_t>(library);
        if (handles_[index] == nullptr) {
            // Beside the replayer first (a build's output folder), as every host binds them.
            handles_[index] = LoadLibraryA(kLibraryNames[index]);
            if (handles_[index] == nullptr) throw recording::RecordingError("cannot load " + SonameOf(library) + LoadFailure(library));
        }
        const ReplayFunction* entry = FunctionOf(library, name);
        void* address = dlsym(handles_[index], name.c_str());
        if (address == nullptr) throw recording::RecordingError(SonameOf(library) + " does not export " + name);
        return {address, entry};
    }

    bool Loaded(recording::Library library) const { return handles_[static_cast<std::size_t>(library)] != nullptr; }

private:
    std::array<void*, recording::kLibraryCount> handles_{};
};

std::string CallText(std::uint64_t number, const recording::CallFields& call, const ReplayFunction& function) {
    return "call " + std::to_string(number) + ": " + call.function + "(" +
           ArgumentsText(function.parameters, call.arguments) + ")";
}

}  // namespace

ReplayOutcome Replay(const ReplayOptions& options, std::ostream& report) {
    Libraries libraries;
    OutputFolder output(options.outputFolder);
    std::uint64_t calls = 0;
    std::uint64_t frames = 0;
    try {
        recording::RecordingReader reader = recording::RecordingReader::FromFile(options.recording);
        CheckHeader(options.recording, reader.FileHeader());
        // The whole file is read first, so that a damaged one is refused before anything runs. One cut
        // inside a record (a full disk, a size limit) still replays the whole records before the cut.
        std::vector<recording::Record> records;
        std::string cut;
        for (recording::Record record; reader.NextBeforeCut(record, cut);) records.push_back(std::move(record));
        bool stoppedWhereAsked = false;
        CheckCalls(options.recording, records);
        recording::StartReplay();
        for (const recording::Record& record : records) {
            if (record.kind == recording::RecordKind::File) {
                CheckFile(record.payload);
                continue;
            }
            if (record.kind != recording::RecordKind::Call) {
                recording::Feed(record.kind, record.payload);
                continue;
            }
            recording::CallFields call = recording::DecodeCall(record.payload);
            ++calls;
            auto [address, function] = libraries.Find(call.library, call.function);
            ArgumentReader arguments(call.arguments, output);
            recording::ByteWriter result;
            recording::TakeCallError();
            try {
                function->invoke(address, arguments, result);
            } catch (const recording::RecordingError& error) {
                throw recording::RecordingError("call " + std::to_string(calls) + " (" + call.function +
                                                ", record " + std::to_string(record.number) + "): " + error.what());
            }
            std::string error = recording::TakeCallError();
            std::string divergence = recording::TakeDivergence();
            if (divergence.empty() && recording::FedLeft() != 0) {
                divergence = "the call asked the engine for less than it did when recorded";
            }
            recording::ClearFed();
            if (!divergence.empty() || result.Written() != call.result || error != call.error) {
                report << "The replay diverges at " << CallText(calls, call, *function) << "\n";
                if (!divergence.empty()) report << "  " << divergence << "\n";
                report << "  answered " << ResultText(function->result, result.Written()) << ", recorded "
                       << ResultText(function->result, call.result) << "\n";
                if (error != call.error) {
                    report << "  error \"" << Escaped(error) << "\", recorded \"" << Escaped(call.error) << "\"\n";
                }
                return ReplayOutcome::Diverged;
            }
            if (options.print) {
                report << CallText(calls, call, *function) << " = " << ResultText(function->result, call.result);
                report << (call.error.empty() ? "" : "  (" + Escaped(call.error) + ")") << "\n";
            }
            if (call.library == recording::Library::Quillon && call.function == "Render3D") ++frames;
            if ((options.untilCall && calls >= *options.untilCall) ||
                (options.untilFunction && call.function == *options.untilFunction) ||
                (options.frames && frames >= *options.frames)) {
                stoppedWhereAsked = true;
                break;
            }
        }
        if (!options.screenshot.empty()) {
            if (!libraries.Loaded(recording::Library::Quillon)) {
                throw recording::RecordingError("the recording draws nothing, so there is no screenshot to take");
            }
            auto* save = reinterpret_cast<int32_t (*)(const char*)>(libraries.Find(recording::Library::Quillon, "SaveScreenshot").first);
            if (save(options.screenshot.c_str()) != 1) {
                throw recording::RecordingError("cannot save the screenshot \"" + options.screenshot + "\"");
            }
        }
        if (!cut.empty() && !stoppedWhereAsked) {
            throw recording::RecordingError(cut + "; the " + std::to_string(calls) + " calls and " + std::to_string(frames) +
                                            " frames before it replayed as recorded");
        }
    } catch (const recording::RecordingError& error) {
        report << "quillon-replay: " << error.what() << "\n";
        return ReplayOutcome::Refused;
    }
    report << "Replayed " << calls << " calls and " << frames << " frames of \"" << options.recording
           << "\": every result as recorded.\n";
    if (output.Written() > 0) report << "The files the calls wrote are in \"" << output.Folder() << "\".\n";
    return ReplayOutcome::Same;
}

}  // namespace replay
