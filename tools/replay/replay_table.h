// Every export of the three libraries, callable with arguments read from a recording; the table is
// written from the API description (tools/apidesc/recorded_exports.py).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "recording/byte_stream.h"
#include "recording/format.h"

namespace replay {

// Where the replayed calls write their files: a recording comes from elsewhere, and the paths it names
// must not decide where this machine's files are written.
class OutputFolder {
public:
    explicit OutputFolder(std::string folder) : folder_(std::move(folder)) {}
    // A path in the folder for a file the recording wrote as `recorded`: its name alone, numbered.
    std::string PathFor(const std::string& recorded);
    const std::string& Folder() const { return folder_; }
    int Written() const { return written_; }

private:
    std::string folder_;
    int written_ = 0;
};

// Reads a recorded call's arguments in the types of its parameters. Texts and blocks stay alive for
// as long as the reader: a library may keep a pointer it was given until the call returns.
class ArgumentReader {
public:
    ArgumentReader(const std::string& bytes, OutputFolder& output) : reader_(bytes), output_(output) {}

    std::int32_t I32() { return reader_.I32("an integer argument"); }
    float Float() { return reader_.Float("a float argument"); }
    std::uintptr_t Handle() { return static_cast<std::uintptr_t>(reader_.U64("a handle argument")); }
    const char* Text();
    const void* Block();
    // A text naming a file to write, as a path in the output folder.
    const char* FileToWrite();
    void ExpectEnd() const { reader_.ExpectEnd("the call's arguments"); }

private:
    recording::ByteReader reader_;
    OutputFolder& output_;
    std::deque<std::string> kept_;
};

// Reads a recorded call's arguments in the types of its parameters without making the call, so that a
// recording is checked whole before anything runs: a library is never handed an array shorter than the
// count and stride beside it say, whatever the file claims.
class ArgumentChecker {
public:
    explicit ArgumentChecker(const std::string& bytes) : reader_(bytes) {}

    std::int32_t I32() { return reader_.I32("an integer argument"); }
    float Float() { return reader_.Float("a float argument"); }
    std::uint64_t Handle() { return reader_.U64("a handle argument"); }
    void Text();
    // The length of an array or record block; none for a null pointer.
    std::optional<std::size_t> Block();
    void ExpectEnd() const { reader_.ExpectEnd("the call's arguments"); }
    // Throws unless the block of parameter `name`, when there is one, holds `expected` bytes, which the
    // other arguments (its count and stride) or its type make.
    static void Holds(const char* name, std::optional<std::size_t> length, std::size_t expected);

private:
    recording::ByteReader reader_;
};

struct ReplayFunction {
    const char* name;
    // `parameters` as the header declares them ("EngineHandle node, float x"); `result` its result type.
    const char* parameters;
    const char* result;
    // Calls the export at `address` with the arguments read and writes its result as the recorder does.
    void (*invoke)(void* address, ArgumentReader& arguments, recording::ByteWriter& result);
    // Reads the arguments as `invoke` would and checks every array against its extent.
    void (*check)(ArgumentChecker& arguments);
};

struct LibraryFunctions {
    const ReplayFunction* functions;
    std::size_t count;
};

// By recording::Library.
extern const LibraryFunctions kLibraryFunctions[recording::kLibraryCount];

// The entry of `name` in `library`'s table; null for a function the library does not have.
const ReplayFunction* FindFunction(recording::Library library, const std::string& name);

}  // namespace replay
