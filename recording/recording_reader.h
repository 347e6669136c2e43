// Reads a recording: its header, then its records one by one. A recording is outside input (it comes
// with a bug report), so every fault in it ends in a RecordingError that says what is wrong and where.
#pragma once

#include <cstdint>
#include <string>

#include "recording/format.h"
#include "recording/recording_api.h"

namespace recording {

struct Record {
    RecordKind kind = RecordKind::Call;
    std::string payload;
    std::uint64_t number = 0;  // counted from 1
    std::uint64_t offset = 0;  // of its kind byte in the file
};

class RECORDING_API RecordingReader {
public:
    // `name` names the recording in messages; `bytes` are all of it.
    RecordingReader(std::string name, std::string bytes);
    static RecordingReader FromFile(const std::string& path);

    const Header& FileHeader() const { return header_; }
    // The next record; false after the last one. A recording that ends inside a record is refused.
    bool Next(Record& record);
    // The next whole record; false after the last one, or at a record that the file ends inside (a
    // recording cut short by a full disk, a size limit or a cut attachment), with `cut` then saying where.
    bool NextBeforeCut(Record& record, std::string& cut);

private:
    // Reads the next record; at a cut, throws unless `cut` is there to take the message.
    bool Read(Record& record, std::string* cut);
    [[noreturn]] void Fail(const std::string& what) const;

    std::string name_;
    std::string bytes_;
    Header header_;
    std::uint64_t at_ = 0;
    std::uint64_t records_ = 0;
};

}  // namespace recording
