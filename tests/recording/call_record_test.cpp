// A call record's payload: what the recorder writes the replayer reads back whole, and a damaged
// payload is refused with the field it breaks off in.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "recording/byte_stream.h"
#include "recording/call_record.h"
#include "recording/format.h"
#include "recording/recording_error.h"

namespace {

using recording::ByteWriter;
using recording::CallFields;
using recording::Library;
using recording::RecordingError;
using namespace std::string_literals;

// The arguments are the text "movie" (a 4-byte length and 5 bytes) followed by a null text
// (0xFFFFFFFF alone), 13 bytes in all. The name is 9 bytes and the error text 30, and the
// damaged-payload cases below are counted from these sizes.
CallFields SampleCall() {
    return {Library::Quillon2, "videoOpen", "\x05\x00\x00\x00movie\xFF\xFF\xFF\xFF"s, "\x00\x00\x00\x42"s,
            "videoOpen: cannot open \"movie\""};
}

// Compares the five fields one at a time, so a failure names the field that came back different.
void ExpectSameCall(const CallFields& read, const CallFields& written) {
    EXPECT_EQ(read.library, written.library);
    EXPECT_EQ(read.function, written.function);
    EXPECT_EQ(read.arguments, written.arguments);
    EXPECT_EQ(read.result, written.result);
    EXPECT_EQ(read.error, written.error);
}

TEST(CallRecord, DecodesWhatItEncoded) {
    // The other two calls leave the arguments, or the result and the error, empty: an empty field
    // must come back empty and must not shift the fields after it.
    const CallFields cases[] = {
        SampleCall(),
        {Library::Quillon, "InitOgre", "", "\x01\x00\x00\x00"s, ""},
        {Library::OdeWrap, "odeWorldStep", "\x01\x00\x00\x42\x00\x00\x00\x00\x0A\xD7\x23\x3C"s, "", ""},
    };
    for (const CallFields& call : cases) {
        SCOPED_TRACE(call.function);
        ExpectSameCall(recording::DecodeCall(recording::EncodeCall(call)), call);
    }
}

// Returns the reader's message, or a text no case expects, so a payload that decodes anyway fails
// the comparison instead of passing.
std::string DecodeError(const std::string& payload) {
    try {
        recording::DecodeCall(payload);
    } catch (const RecordingError& error) {
        return error.what();
    }
    return "(decoded without a complaint)";
}

TEST(CallRecord, RefusesADamagedPayloadNamingTheFieldItBreaksOffIn) {
    const std::string whole = recording::EncodeCall(SampleCall());
    // The payload is one library byte, then the name as a 4-byte length and 9 bytes (ending at
    // 14), the arguments as a length and 13 bytes (ending at 31), the result as a length and 4
    // bytes (ending at 39), and the error text as a length and 30 bytes (ending at 73).
    const std::size_t functionEnd = 1 + 4 + 9;
    const std::size_t argumentsEnd = functionEnd + 4 + SampleCall().arguments.size();
    const std::size_t resultEnd = argumentsEnd + 4 + 4;
    const struct {
        const char* name;
        std::string payload;
        std::string message;
    } cases[] = {
        {"empty", "", "the record ends inside the call's library (1 bytes needed, 0 left)"},
        {"unknown library", ByteWriter().U8(recording::kLibraryCount).Text("odeWorldStep").Written(),
         "a call names library 3, which does not exist"},
        {"library 255", "\xFF"s + whole.substr(1), "a call names library 255, which does not exist"},
        {"cut inside the function's name", whole.substr(0, 8), "the record ends inside the function's name (9 bytes needed, 3 left)"},
        {"cut before the arguments", whole.substr(0, functionEnd), "the record ends inside the arguments (4 bytes needed, 0 left)"},
        {"cut inside the arguments", whole.substr(0, functionEnd + 6),
         "the record ends inside the arguments (13 bytes needed, 2 left)"},
        {"cut inside the result", whole.substr(0, argumentsEnd + 5), "the record ends inside the result (4 bytes needed, 1 left)"},
        {"cut before the error text", whole.substr(0, resultEnd), "the record ends inside the error text (4 bytes needed, 0 left)"},
        {"cut inside the error text", whole.substr(0, whole.size() - 1),
         "the record ends inside the error text (30 bytes needed, 29 left)"},
        {"trailing bytes", whole + "\x00"s, "a call record has 1 bytes more than its fields"},
        {"a second call after the first", whole + whole, "a call record has " + std::to_string(whole.size()) + " bytes more than its fields"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Byte 8 lies 3 bytes into the name, functionEnd + 6 keeps 2 of the arguments' 13 bytes,
        // and argumentsEnd + 5 keeps 1 of the result's 4. Doubling the payload leaves the whole
        // second copy unread, and that copy is reported as extra bytes.
        EXPECT_EQ(DecodeError(c.payload), c.message);
    }
}

// Whatever byte a payload breaks off at, the reader says so instead of reading a field it does not have.
TEST(CallRecord, RefusesThePayloadCutShortAtAnyByte) {
    const std::string whole = recording::EncodeCall(SampleCall());
    // Every length from 0 up to one short of the whole is tried, so each length prefix and each
    // field's bytes are cut at every point.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
        EXPECT_THROW(recording::DecodeCall(whole.substr(0, length)), RecordingError);
    }
}

}  // namespace
