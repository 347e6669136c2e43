// Every export of the three libraries, callable with arguments read from a recording; the table is
// written from the API description (tools/apidesc/recorded_exports.py).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "recording/byte_stream.h"
#include "recording/format.h"

namespace replay {

// Reads a recorded call's arguments in the types of its parameters. Texts and blocks stay alive for
// as long as the reader: a library may keep a pointer it was given until the call returns.
class ArgumentReader {
public:
    explicit ArgumentReader(const std::string& bytes) : reader_(bytes) {}

    std::int32_t I32() { return reader_.I32("an integer argument"); }
    float Float() { return reader_.Float("a float argument"); }
    std::uintptr_t Handle() { return static_cast<std::uintptr_t>(reader_.U64("a handle argument")); }
    const char* Text();
    const void* Block();
    void ExpectEnd() const { reader_.ExpectEnd("the call's arguments"); }

private:
    recording::ByteReader reader_;
    std::deque<std::string> kept_;
};

struct ReplayFunction {
    const char* name;
    // `parameters` as the header declares them ("EngineHandle node, float x"); `result` its result type.
    const char* parameters;
    const char* result;
    // Calls the export at `address` with the arguments read and writes its result as the recorder does.
    void (*invoke)(void* address, ArgumentReader& arguments, recording::ByteWriter& result);
};

struct LibraryFunctions {
    const ReplayFunction* functions;
    std::size_t count;
};

// By recording::Library.
extern const LibraryFunctions kLibraryFunctions[recording::kLibraryCount];

}  // namespace replay
