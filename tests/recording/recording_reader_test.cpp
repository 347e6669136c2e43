// The reader of recordings that come with bug reports: a whole recording read record by record, and
// every kind of damaged, foreign or newer file refused with a message that names the file and the
// fault, after the records that came before the fault.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "recording/byte_stream.h"
#include "recording/format.h"
#include "recording/recording_error.h"
#include "recording/recording_reader.h"
#include "tests/support/temp_folder.h"

namespace {

using recording::ByteWriter;
using recording::Record;
using recording::RecordingError;
using recording::RecordingReader;
using recording::RecordKind;
using namespace std::string_literals;

// Every header carries these values, and FileHeader must return them unchanged. Each byte of the
// digest differs from the others, so a digest read with its bytes swapped or shifted would not
// compare equal.
constexpr std::uint32_t kLibraryVersion = 10203;
constexpr std::uint64_t kInterfaceDigest = 0x1122334455667788ull;

// The header is the magic's bytes, the format version, the library version and the digest: 8 + 4 +
// 4 + 8 = 24 bytes. That is why the first record sits at byte 24. Tests pass other format versions
// here to make newer files and format 0.
std::string HeaderBytes(std::uint32_t formatVersion = recording::kFormatVersion) {
    ByteWriter header;
    // sizeof takes kMagic's whole array. The 24-byte offsets and the substr(8) case expect it to
    // be 8 bytes.
    header.Raw(std::string_view(recording::kMagic, sizeof recording::kMagic));
    header.U32(formatVersion).U32(kLibraryVersion).U64(kInterfaceDigest);
    return header.Written();
}

// A record whose length may disagree with its payload, as in a damaged file.
std::string RecordBytes(std::uint8_t kind, std::uint32_t length, std::string_view payload) {
    // A record is a kind byte, a 4-byte length and then the payload, so its head is 5 bytes. The
    // payload is written as given, whatever length is claimed.
    return ByteWriter().U8(kind).U32(length).Raw(payload).Written();
}

std::string RecordBytes(RecordKind kind, std::string_view payload) {
    // Takes the length from the payload, so the record is well formed.
    return RecordBytes(static_cast<std::uint8_t>(kind), static_cast<std::uint32_t>(payload.size()), payload);
}

TEST(RecordingReader, ReadsTheHeaderAndEveryRecordInOrder) {
    const std::string first = RecordBytes(RecordKind::FrameStep, "\x00\x00\x80\x3F"s);
    const std::string second = RecordBytes(RecordKind::Call, "");
    const std::string third = RecordBytes(RecordKind::FrameState, "state");
    // The name passed here is the one the reader's messages quote, as "bug.rec" shows below; the
    // bytes are read from memory.
    RecordingReader reader("whole.rec", HeaderBytes() + first + second + third);

    EXPECT_EQ(reader.FileHeader().formatVersion, recording::kFormatVersion);
    EXPECT_EQ(reader.FileHeader().libraryVersion, kLibraryVersion);
    EXPECT_EQ(reader.FileHeader().interfaceDigest, kInterfaceDigest);
    const struct {
        RecordKind kind;
        std::string payload;
        // Offsets count from the file's first byte. The first record follows the header, and each
        // later one follows the 5-byte head and payload of the one before it, which is 9 bytes for
        // the FrameStep.
        std::uint64_t offset;
    } expected[] = {
        {RecordKind::FrameStep, "\x00\x00\x80\x3F"s, 24},
        {RecordKind::Call, "", 24 + first.size()},
        {RecordKind::FrameState, "state", 24 + first.size() + second.size()},
    };
    Record record;
    // Record numbers start at 1 and rise by one for each record read.
    for (std::uint64_t number = 1; const auto& e : expected) {
        SCOPED_TRACE("record " + std::to_string(number));
        ASSERT_TRUE(reader.Next(record));
        EXPECT_EQ(record.kind, e.kind);
        EXPECT_EQ(record.payload, e.payload);
        EXPECT_EQ(record.number, number++);
        EXPECT_EQ(record.offset, e.offset);
    }
    // Once the records run out, Next goes on answering false on later calls and does not throw.
    EXPECT_FALSE(reader.Next(record));
    EXPECT_FALSE(reader.Next(record));
}

// A header with nothing after it is a recording of no records, not a cut file.
TEST(RecordingReader, ReadsARecordingOfNoCallsAsEmpty) {
    RecordingReader reader("empty.rec", HeaderBytes());
    Record record;
    EXPECT_FALSE(reader.Next(record));
}

// The file's own name and what is wrong with it, as a person attaching it to a bug report needs them.
TEST(RecordingReader, RefusesDamagedForeignAndNewerFilesSayingWhatIsWrong) {
    // A 5-byte head and a 4-byte float, so the next record starts at byte 33.
    const std::string good = RecordBytes(RecordKind::FrameStep, "\x00\x00\x80\x3F"s);
    const std::string secondAt = std::to_string(24 + good.size());
    // An empty file counts as foreign. A correct magic short of 24 bytes counts as cut. A length
    // past kLargestRecord, or kAbsent (4294967295), is refused as damage before the bytes are
    // counted, while a length at the limit is reported as cut. Four of the 5 head bytes give no
    // counts, but a full head with 2 of its 4 payload bytes does.
    const struct {
        const char* name;
        std::string bytes;
        int readable;  // records read before the refusal
        std::string message;
    } cases[] = {
        {"empty file", "", 0, "is not a Quillon recording (it does not start with \"QUILLREC\")"},
        {"foreign file", "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00\x21\xF9\x04\x01\x00\x00\x00\x00"s, 0,
         "is not a Quillon recording (it does not start with \"QUILLREC\")"},
        {"magic in the wrong case", "quillrec"s + HeaderBytes().substr(8), 0,
         "is not a Quillon recording (it does not start with \"QUILLREC\")"},
        {"header cut short", HeaderBytes().substr(0, 23), 0, "ends inside its header: it was cut short"},
        {"header of the magic alone", HeaderBytes().substr(0, 8), 0, "ends inside its header: it was cut short"},
        {"newer format", HeaderBytes(recording::kFormatVersion + 1), 0,
         "was written in recording format " + std::to_string(recording::kFormatVersion + 1) + ", newer than format " +
             std::to_string(recording::kFormatVersion) +
             " that this replayer reads: replay it with the Quillon that recorded it"},
        {"far newer format", HeaderBytes(0xFFFFFFFFu), 0,
         "was written in recording format 4294967295, newer than format " + std::to_string(recording::kFormatVersion) +
             " that this replayer reads: replay it with the Quillon that recorded it"},
        {"format 0", HeaderBytes(0), 0, "claims recording format 0, which never existed"},
        {"record kind 0", HeaderBytes() + RecordBytes(0, 0, ""), 0,
         "has record 1 (at byte 24) of unknown kind 0: a newer recorder wrote it, or the file is damaged"},
        {"record kind after the last", HeaderBytes() + good + RecordBytes(7, 0, ""), 1,
         "has record 2 (at byte " + secondAt + ") of unknown kind 7: a newer recorder wrote it, or the file is damaged"},
        {"record kind 255", HeaderBytes() + RecordBytes(255, 0, ""), 0,
         "has record 1 (at byte 24) of unknown kind 255: a newer recorder wrote it, or the file is damaged"},
        {"length over the limit", HeaderBytes() + good + RecordBytes(1, recording::kLargestRecord + 1, "abc"), 1,
         "has record 2 (at byte " + secondAt + ") claiming " + std::to_string(recording::kLargestRecord + 1) +
             " bytes: the file is damaged"},
        {"length of a null text", HeaderBytes() + RecordBytes(1, recording::kAbsent, "abc"), 0,
         "has record 1 (at byte 24) claiming 4294967295 bytes: the file is damaged"},
        // At the limit the length is believed, and the missing bytes are what is wrong.
        {"length at the limit", HeaderBytes() + RecordBytes(1, recording::kLargestRecord, "abc"), 0,
         "ends inside record 1 (at byte 24) (" + std::to_string(recording::kLargestRecord) +
             " bytes announced, 3 there): it was cut short"},
        {"record head cut short", HeaderBytes() + good + good.substr(0, 4), 1,
         "ends inside record 2 (at byte " + secondAt + "): it was cut short"},
        {"record payload cut short", HeaderBytes() + good + good.substr(0, 7), 1,
         "ends inside record 2 (at byte " + secondAt + ") (4 bytes announced, 2 there): it was cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the try, so it keeps the records that Next delivered before it threw.
        int read = 0;
        try {
            RecordingReader reader("bug.rec", c.bytes);
            Record record;
            while (reader.Next(record)) ++read;
            ADD_FAILURE() << "read " << read << " records without a complaint";
        } catch (const RecordingError& error) {
            // Every message starts with the file's name in the same words, and the cases give only
            // what follows it.
            EXPECT_EQ(std::string(error.what()), "the recording \"bug.rec\" " + c.message);
        }
        // Records before the fault must be delivered: kind 7 and the over-limit length each come
        // after one good record.
        EXPECT_EQ(read, c.readable);
    }
}

// A replay plays the whole records before a cut (a full disk, a size limit, a cut attachment): the reader
// stops there and says where; damage that is not a cut is refused as ever.
TEST(RecordingReader, StopsBeforeTheRecordAFileEndsInsideAndSaysWhere) {
    const std::string good = RecordBytes(RecordKind::FrameStep, "\x00\x00\x80\x3F"s);
    // The header plus two 9-byte records puts the third at byte 42.
    const std::string thirdAt = std::to_string(24 + 2 * good.size());
    const struct {
        const char* name;
        std::string bytes;
        int whole;            // records read before the cut
        std::string cut;      // "" for a whole file
    } cases[] = {
        {"whole", HeaderBytes() + good + good, 2, ""},
        {"no record", HeaderBytes(), 0, ""},
        {"cut inside a record's head", HeaderBytes() + good + good + good.substr(0, 1), 2,
         "ends inside record 3 (at byte " + thirdAt + "): it was cut short"},
        {"cut inside a record's payload", HeaderBytes() + good + good + good.substr(0, 8), 2,
         "ends inside record 3 (at byte " + thirdAt + ") (4 bytes announced, 3 there): it was cut short"},
        {"cut inside the first record", HeaderBytes() + good.substr(0, 5), 0,
         "ends inside record 1 (at byte 24) (4 bytes announced, 0 there): it was cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingReader reader("cut.rec", c.bytes);
        Record record;
        // Starts as "left over" so the loop and the final check see NextBeforeCut clear it, both
        // for each whole record and for a whole file.
        std::string cut = "left over";
        int read = 0;
        // Each whole record is delivered with an empty cut. At the end the call answers false,
        // with the cut empty for a whole file or holding the message for a cut one.
        while (reader.NextBeforeCut(record, cut)) {
            ++read;
            EXPECT_EQ(cut, "");
        }
        EXPECT_EQ(read, c.whole);
        // The cut message has the same file-name prefix that RecordingError messages carry.
        EXPECT_EQ(cut, c.cut.empty() ? "" : "the recording \"cut.rec\" " + c.cut);
    }

    // An unknown kind is damage, not a cut: the good record before it is still delivered, and then
    // NextBeforeCut throws instead of reporting a cut.
    RecordingReader damaged("bug.rec", HeaderBytes() + good + RecordBytes(7, 0, ""));
    Record record;
    std::string cut;
    ASSERT_TRUE(damaged.NextBeforeCut(record, cut));
    EXPECT_THROW(damaged.NextBeforeCut(record, cut), RecordingError);
}

TEST(RecordingReader, ReadsAFileAndNamesOneItCannotOpen) {
    const std::filesystem::path folder = testing_support::TestTempFolder("recording_reader");
    const std::string path = (folder / "saved.rec").string();
    {
        // The block closes the file before FromFile reads it.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // A Pointer record with an 8-byte payload of two 4-byte numbers, written through stdio so
        // that FromFile reads a real file.
        const std::string bytes = HeaderBytes() + RecordBytes(RecordKind::Pointer, "\x01\x00\x00\x00\x02\x00\x00\x00"s);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::fclose(file);
    }
    RecordingReader reader = RecordingReader::FromFile(path);
    Record record;
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.kind, RecordKind::Pointer);
    EXPECT_EQ(record.payload, "\x01\x00\x00\x00\x02\x00\x00\x00"s);

    const std::string missing = (folder / "missing.rec").string();
    try {
        RecordingReader::FromFile(missing);
        ADD_FAILURE() << "opened a file that is not there";
    } catch (const RecordingError& error) {
        // An unopenable file gets its own wording: the path, then the system's text for the error.
        EXPECT_EQ(std::string(error.what()), "cannot open the recording \"" + missing + "\": No such file or directory");
    }
}

}  // namespace
