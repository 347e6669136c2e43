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
    // The next record; false after the last one.
    bool Next(Record& record);

private:
    [[noreturn]] void Fail(const std::string& what) const;

    std::string name_;
    std::string bytes_;
    Header header_;
    std::uint64_t at_ = 0;
    std::uint64_t records_ = 0;
};

}  // namespace recording
