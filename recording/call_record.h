// One call as the exports record it: the generated wrapper of each export fills its arguments, runs
// it and adds its result. Only the host's own calls are written: a call that a running call makes
// (a library calling another export) is part of the outer one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "recording/byte_stream.h"
#include "recording/format.h"
#include "recording/recording_api.h"

namespace recording {

class RECORDING_API CallRecord {
public:
    CallRecord(Library library, const char* function);
    ~CallRecord();
    CallRecord(const CallRecord&) = delete;
    CallRecord& operator=(const CallRecord&) = delete;

    ByteWriter& Arguments() { return arguments_; }
    ByteWriter& Result() { return result_; }
    // Writes the call with its result and error text, unless another call is running around it.
    void Finish();

private:
    Library library_;
    const char* function_;
    bool outermost_;
    ByteWriter arguments_;
    ByteWriter result_;
};

// The bytes an array parameter spans: `count` elements `stride` bytes apart, the last one `last` bytes
// long; none for a count or stride the library refuses anyway.
inline std::size_t StridedExtent(std::int64_t count, std::int64_t stride, std::size_t last) {
    if (count <= 0 || stride < 0) return 0;
    return static_cast<std::size_t>((count - 1) * stride) + last;
}

// A large result (a video frame) is kept as its digest: whether it is there, and what it holds.
RECORDING_API void WriteDigestOf(ByteWriter& writer, const void* data, std::size_t size);

// The call record's payload: how the recorder writes it and the replayer reads it.
struct CallFields {
    Library library = Library::Quillon;
    std::string function;
    std::string arguments;
    std::string result;
    std::string error;
};
RECORDING_API std::string EncodeCall(const CallFields& call);
RECORDING_API CallFields DecodeCall(const std::string& payload);

}  // namespace recording
