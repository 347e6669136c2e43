// The layout of a recording: what a recorded process wrote, in the order it happened.
//
// A recording starts with a header, then holds records one after another, each a kind byte, a
// payload length (32 bits) and the payload. Numbers are little-endian; a float travels as its bits.
// A text or a byte block is its length (32 bits, kAbsent for a null pointer) and its bytes.
//
// The records that the engine writes while a call runs (the frame's step, the input it read, the
// frame's state digest, a file it was given) come before that call's own record, so that a replay
// meets them before it makes the call that will ask for them.
#pragma once

#include <cstdint>

#include "recording/recording_api.h"

namespace recording {

inline constexpr char kMagic[8] = {'Q', 'U', 'I', 'L', 'L', 'R', 'E', 'C'};
// Raised whenever a record's meaning changes; a reader refuses a newer file rather than guess.
inline constexpr std::uint32_t kFormatVersion = 1;
inline constexpr std::uint32_t kAbsent = 0xFFFFFFFFu;
// No record may claim more than this; a longer length means the file is not a recording of ours.
inline constexpr std::uint32_t kLargestRecord = 64u << 20;
// A replay reads no file a recording names that is larger than this (a video of hours is smaller).
inline constexpr std::uint64_t kLargestReplayedFile = std::uint64_t{4} << 30;

enum class RecordKind : std::uint8_t {
    Call = 1,         // library, function, arguments, result, error text
    FrameStep = 2,    // the seconds a rendered frame moved the engine on by
    Input = 3,        // what one capture of the keyboard and mouse read
    Pointer = 4,      // where the system pointer was when the GUI asked
    File = 5,         // a file the call opened by name: its path, size and digest
    FrameState = 6,   // the frame's number and the digest of every node and body after it
};

// The libraries whose calls a recording holds, by their place in it.
enum class Library : std::uint8_t { Quillon = 0, Quillon2 = 1, OdeWrap = 2 };
inline constexpr int kLibraryCount = 3;
RECORDING_API const char* LibraryName(Library library);

struct Header {
    std::uint32_t formatVersion = kFormatVersion;
    std::uint32_t libraryVersion = 0;   // major * 10000 + minor * 100 + patch
    std::uint64_t interfaceDigest = 0;  // of every export's name and signature
};

}  // namespace recording
