/*
 * Loads a whole recording into memory, checks its magic and header once in the constructor, then
 * hands out its records in file order, each with its number and byte offset. Next and
 * NextBeforeCut share Read and differ only in how a recording that ends inside a record is
 * handled: Next throws, while NextBeforeCut stores the message in `cut` and returns false. Unknown
 * kinds and oversized lengths throw in both. The position `at_` and the count `records_` move only
 * after a whole record is accepted, so a refused record leaves them where they were.
 */
#include "recording/recording_reader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "recording/byte_stream.h"
#include "recording/recording_error.h"

namespace recording {

namespace {

// The magic (8 bytes), the format version (4), the library version (4) and the interface digest
// (8): 24 bytes.
constexpr std::size_t kHeaderSize = sizeof kMagic + 4 + 4 + 8;
// A kind byte and a 32-bit payload length.
constexpr std::size_t kRecordHeadSize = 1 + 4;

// Depends on the kinds staying contiguous from Call (1) to FrameState (6).
bool IsKnownKind(std::uint8_t kind) {
    return kind >= static_cast<std::uint8_t>(RecordKind::Call) && kind <= static_cast<std::uint8_t>(RecordKind::FrameState);
}

}  // namespace

RecordingReader RecordingReader::FromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw RecordingError("cannot open the recording \"" + path + "\": " + std::strerror(errno));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return RecordingReader(path, std::move(bytes).str());
}

RecordingReader::RecordingReader(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {
    // The magic is checked before the header's size, so a 4-byte file of something else is
    // reported as not a recording rather than as cut short.
    if (bytes_.size() < sizeof kMagic || bytes_.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0) {
        Fail("is not a Quillon recording (it does not start with \"QUILLREC\")");
    }
    if (bytes_.size() < kHeaderSize) Fail("ends inside its header: it was cut short");
    ByteReader header(std::string_view(bytes_).substr(sizeof kMagic, kHeaderSize - sizeof kMagic));
    header_.formatVersion = header.U32("the format version");
    header_.libraryVersion = header.U32("the library version");
    header_.interfaceDigest = header.U64("the interface digest");
    // Older, nonzero formats are accepted; only newer ones and 0 are refused.
    if (header_.formatVersion > kFormatVersion) {
        Fail("was written in recording format " + std::to_string(header_.formatVersion) + ", newer than format " +
             std::to_string(kFormatVersion) + " that this replayer reads: replay it with the Quillon that recorded it");
    }
    if (header_.formatVersion == 0) Fail("claims recording format 0, which never existed");
    at_ = kHeaderSize;
}

bool RecordingReader::Next(Record& record) {
    return Read(record, nullptr);
}

bool RecordingReader::NextBeforeCut(Record& record, std::string& cut) {
    cut.clear();
    return Read(record, &cut);
}

bool RecordingReader::Read(Record& record, std::string* cut) {
    // Only an end exactly between records is a clean end; anything past `at_` must hold a whole
    // record.
    if (at_ == bytes_.size()) return false;
    std::uint64_t number = records_ + 1;
    std::string where = "record " + std::to_string(number) + " (at byte " + std::to_string(at_) + ")";
    // Fail throws when there is no `cut`, so the return of false is only reached from
    // NextBeforeCut.
    const auto cutShort = [&](const std::string& what) {
        if (cut == nullptr) Fail(what);
        *cut = "the recording \"" + name_ + "\" " + what;
        return false;
    };
    if (bytes_.size() - at_ < kRecordHeadSize) return cutShort("ends inside " + where + ": it was cut short");
    ByteReader head(std::string_view(bytes_).substr(at_, kRecordHeadSize));
    std::uint8_t kind = head.U8("the record's kind");
    std::uint32_t length = head.U32("the record's length");
    // These checks throw even in NextBeforeCut, because they point to a damaged file rather than a
    // short one, and they come before the payload-length check so that a garbage length is
    // reported as damage.
    if (!IsKnownKind(kind)) {
        Fail("has " + where + " of unknown kind " + std::to_string(kind) +
             ": a newer recorder wrote it, or the file is damaged");
    }
    if (length > kLargestRecord) Fail("has " + where + " claiming " + std::to_string(length) + " bytes: the file is damaged");
    // Written as a subtraction, so that `at_` plus a large length cannot overflow. With 100 bytes,
    // `at_` 90 and length 10, only 5 bytes remain, so the record is cut short.
    if (bytes_.size() - at_ - kRecordHeadSize < length) {
        return cutShort("ends inside " + where + " (" + std::to_string(length) + " bytes announced, " +
                        std::to_string(bytes_.size() - at_ - kRecordHeadSize) + " there): it was cut short");
    }
    record.kind = static_cast<RecordKind>(kind);
    record.payload.assign(bytes_, at_ + kRecordHeadSize, length);
    record.number = number;
    record.offset = at_;
    at_ += kRecordHeadSize + length;
    records_ = number;
    return true;
}

void RecordingReader::Fail(const std::string& what) const {
    throw RecordingError("the recording \"" + name_ + "\" " + what);
}

}  // namespace recording
