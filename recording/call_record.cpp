// Calls are written once they return, after the records the engine wrote while they ran.
#include "recording/call_record.h"

#include "recording/digest.h"
#include "recording/recording_error.h"
#include "recording/session.h"

namespace recording {

namespace {

// Calls running on this thread; only the outermost is the host's own.
thread_local int runningCalls = 0;

}  // namespace

const char* LibraryName(Library library) {
    switch (library) {
        case Library::Quillon: return "libQuillon";
        case Library::Quillon2: return "libQuillon2";
        case Library::OdeWrap: return "libOdeWrap";
    }
    return "an unknown library";
}

// `runningCalls` counts up before the comparison, so only a call made when none was running is
// outermost. That call discards any error left on the thread, so an earlier refusal is not charged
// to it.
CallRecord::CallRecord(Library library, const char* function)
    : library_(library), function_(function), outermost_(runningCalls++ == 0) {
    if (outermost_) TakeCallError();
}

CallRecord::~CallRecord() {
    // Runs even when Finish never did, as when the wrapped call throws, so the count stays right
    // for the next call.
    --runningCalls;
}

void CallRecord::Finish() {
    if (!outermost_) return;
    // The error is taken only here, so refusals noted by nested calls end up in the outermost
    // call's record.
    CallFields call{library_, function_, arguments_.Written(), result_.Written(), TakeCallError()};
    Write(RecordKind::Call, EncodeCall(call));
}

void WriteDigestOf(ByteWriter& writer, const void* data, std::size_t size) {
    // The flag byte lets a null pointer, written as 0 and 0, be told apart from any data that is
    // present.
    writer.U8(data != nullptr ? 1 : 0).U64(data != nullptr ? Digest().Add(data, size).Value() : 0);
}

std::string EncodeCall(const CallFields& call) {
    ByteWriter payload;
    // The field order here must match the order in which DecodeCall reads them.
    payload.U8(static_cast<std::uint8_t>(call.library)).Text(call.function);
    payload.Bytes(call.arguments.data(), call.arguments.size()).Bytes(call.result.data(), call.result.size());
    payload.Text(call.error);
    return payload.Written();
}

CallFields DecodeCall(const std::string& payload) {
    ByteReader reader(payload);
    CallFields call;
    std::uint8_t library = reader.U8("the call's library");
    // The byte comes from the file, so a value such as 3 is refused before it is cast to Library.
    if (library >= kLibraryCount) throw RecordingError("a call names library " + std::to_string(library) + ", which does not exist");
    call.library = static_cast<Library>(library);
    reader.Text("the function's name", call.function);
    reader.Bytes("the arguments", call.arguments);
    reader.Bytes("the result", call.result);
    reader.Text("the error text", call.error);
    reader.ExpectEnd("a call record");
    return call;
}

}  // namespace recording
