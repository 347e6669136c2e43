// A recording read back whole for a test: each record's kind and payload, calls decoded.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "recording/call_record.h"
#include "recording/format.h"
#include "recording/recording_reader.h"

namespace recording::testing {

struct ReadRecord {
    RecordKind kind;
    std::string payload;
    CallFields call;  // for a call record
};

struct RecordingFile {
    Header header;
    std::vector<ReadRecord> records;
};

inline RecordingFile ReadRecording(const std::string& path) {
    RecordingReader reader = RecordingReader::FromFile(path);
    RecordingFile file{reader.FileHeader(), {}};
    Record record;
    while (reader.Next(record)) {
        ReadRecord read{record.kind, record.payload, {}};
        if (record.kind == RecordKind::Call) read.call = DecodeCall(record.payload);
        file.records.push_back(std::move(read));
    }
    return file;
}

}  // namespace recording::testing
