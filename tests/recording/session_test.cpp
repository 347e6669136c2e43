// The session writing a recording without the engine: the ODE wrapper's calls as a host makes them,
// calls made inside calls, frames, files read by name, and starting, stopping and restarting.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "odewrap/odewrap.h"
#include "recording/byte_stream.h"
#include "recording/call_record.h"
#include "recording/digest.h"
#include "recording/format.h"
#include "recording/interface_digest.h"
#include "recording/session.h"
#include "recording_file.h"
#include "tests/support/temp_folder.h"

namespace {

using recording::ByteWriter;
using recording::CallRecord;
using recording::Library;
using recording::RecordKind;
using recording::testing::ReadRecording;
using recording::testing::RecordingFile;

std::string TempPath(const char* name) {
    return (testing_support::TestTempFolder("recording_session") / name).string();
}

// Every test leaves the process unrecorded, whatever it asserted.
class Session : public ::testing::Test {
protected:
    void TearDown() override { recording::Stop(); }
};

std::vector<std::string> FunctionsOf(const RecordingFile& file) {
    std::vector<std::string> functions;
    for (const auto& record : file.records) functions.push_back(record.kind == RecordKind::Call ? record.call.function : "(not a call)");
    return functions;
}

TEST_F(Session, RecordsEachCallWithItsArgumentsResultAndError) {
    const std::string path = TempPath("calls.rec");
    ASSERT_TRUE(recording::StartRecording(path));
    const OdeHandle world = odeWorldCreate();
    odeWorldSetGravity(world, 0, -9.81f, 0);
    odeWorldGetGravity(world);
    const float y = odeVectorY();
    testing::internal::CaptureStderr();
    odeWorldGetERP(0);
    testing::internal::GetCapturedStderr();
    const std::string refusal = LastError();
    odeWorldDestroy(world);
    recording::Stop();
    // Stopped, the calls go on unrecorded.
    EXPECT_FALSE(recording::IsRecording());
    odeWorldDestroy(odeWorldCreate());

    const RecordingFile file = ReadRecording(path);
    EXPECT_EQ(file.header.formatVersion, recording::kFormatVersion);
    EXPECT_EQ(file.header.libraryVersion, static_cast<std::uint32_t>(odeWrapVersion()));
    EXPECT_EQ(file.header.interfaceDigest, recording::kInterfaceDigest);
    EXPECT_EQ(y, -9.81f);
    ASSERT_FALSE(refusal.empty());
    const struct {
        const char* function;
        std::string arguments;
        std::string result;
        std::string error;
    } expected[] = {
        {"odeWorldCreate", "", ByteWriter().U64(world).Written(), ""},
        {"odeWorldSetGravity", ByteWriter().U64(world).Float(0).Float(-9.81f).Float(0).Written(), "", ""},
        {"odeWorldGetGravity", ByteWriter().U64(world).Written(), "", ""},
        {"odeVectorY", "", ByteWriter().Float(-9.81f).Written(), ""},
        {"odeWorldGetERP", ByteWriter().U64(0).Written(), ByteWriter().Float(0).Written(), refusal},
        {"LastError", "", ByteWriter().Text(refusal).Written(), ""},
        {"odeWorldDestroy", ByteWriter().U64(world).Written(), "", ""},
    };
    ASSERT_EQ(file.records.size(), std::size(expected)) << ::testing::PrintToString(FunctionsOf(file));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].function);
        const auto& record = file.records[i];
        ASSERT_EQ(record.kind, RecordKind::Call);
        EXPECT_EQ(record.call.library, Library::OdeWrap);
        EXPECT_EQ(record.call.function, expected[i].function);
        EXPECT_EQ(record.call.arguments, expected[i].arguments);
        EXPECT_EQ(record.call.result, expected[i].result);
        EXPECT_EQ(record.call.error, expected[i].error);
    }
}

// A library calling its own exports makes one call of the host's; a replay that made the inner ones
// too would make them twice.
TEST_F(Session, RecordsOnlyTheHostsOwnCallsAndOnlyTheirOwnErrors) {
    const std::string path = TempPath("nested.rec");
    ASSERT_TRUE(recording::StartRecording(path));
    {
        CallRecord outer(Library::Quillon, "outer");
        outer.Arguments().U32(7);
        {
            CallRecord inner(Library::Quillon2, "inner");
            inner.Arguments().U32(8);
            recording::NoteRefusal("inner", "refused");
            inner.Finish();
        }
        outer.Result().U8(1);
        outer.Finish();
    }
    // An error noted outside any call is not the next call's.
    recording::NoteRefusal("stale", "from outside a call");
    {
        CallRecord after(Library::OdeWrap, "after");
        after.Finish();
    }
    recording::Stop();

    const RecordingFile file = ReadRecording(path);
    ASSERT_EQ(FunctionsOf(file), (std::vector<std::string>{"outer", "after"}));
    EXPECT_EQ(file.records[0].call.library, Library::Quillon);
    EXPECT_EQ(file.records[0].call.arguments, ByteWriter().U32(7).Written());
    EXPECT_EQ(file.records[0].call.result, ByteWriter().U8(1).Written());
    // The inner call's refusal happened inside the outer call, and is what the host saw of it.
    EXPECT_EQ(file.records[0].call.error, "inner: refused");
    EXPECT_EQ(file.records[1].call.library, Library::OdeWrap);
    EXPECT_EQ(file.records[1].call.error, "");
}

// A call that starts on another thread while one is refused keeps its hands off that refusal.
TEST_F(Session, KeepsEachThreadsRefusalWithItsOwnCall) {
    const std::string path = TempPath("threads.rec");
    ASSERT_TRUE(recording::StartRecording(path));
    {
        CallRecord refused(Library::OdeWrap, "refusedOnThisThread");
        recording::NoteRefusal("refusedOnThisThread", "bad handle");
        std::thread([] {
            CallRecord other(Library::OdeWrap, "fineOnAnother");
            other.Finish();
        }).join();
        refused.Finish();
    }
    recording::Stop();

    const RecordingFile file = ReadRecording(path);
    ASSERT_EQ(FunctionsOf(file), (std::vector<std::string>{"fineOnAnother", "refusedOnThisThread"}));
    EXPECT_EQ(file.records[0].call.error, "");
    EXPECT_EQ(file.records[1].call.error, "refusedOnThisThread: bad handle");
}

TEST_F(Session, RecordsFrameStepsAndNumbersFramesFromEachStart) {
    const std::string first = TempPath("first.rec");
    const std::string second = TempPath("second.rec");
    ASSERT_TRUE(recording::StartRecording(first));
    EXPECT_EQ(recording::FrameStep(0.25f), 0.25f);
    recording::FrameEnded();
    recording::FrameEnded();
    // Starting again ends the first recording and counts frames afresh.
    ASSERT_TRUE(recording::StartRecording(second));
    recording::FrameEnded();
    recording::Stop();

    const struct {
        std::string path;
        std::vector<std::pair<RecordKind, std::string>> records;  // frame states by their number alone
    } expected[] = {
        {first,
         {{RecordKind::FrameStep, ByteWriter().Float(0.25f).Written()},
          {RecordKind::FrameState, ByteWriter().U32(1).Written()},
          {RecordKind::FrameState, ByteWriter().U32(2).Written()}}},
        {second, {{RecordKind::FrameState, ByteWriter().U32(1).Written()}}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.path);
        const RecordingFile file = ReadRecording(e.path);
        ASSERT_EQ(file.records.size(), e.records.size());
        for (std::size_t i = 0; i < e.records.size(); ++i) {
            EXPECT_EQ(file.records[i].kind, e.records[i].first);
            // A state record is the frame's number and a digest of 8 bytes.
            const std::string& payload = file.records[i].payload;
            if (e.records[i].first == RecordKind::FrameState) {
                EXPECT_EQ(payload.size(), 4u + 8u);
                EXPECT_EQ(payload.substr(0, 4), e.records[i].second);
            } else {
                EXPECT_EQ(payload, e.records[i].second);
            }
        }
    }
}

TEST_F(Session, RecordsTheSizeAndDigestOfEachFileReadByName) {
    // Larger than the recorder's read buffer, so that every part of the file counts.
    std::string content(150000, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 % 251);
    const std::string input = TempPath("input.bin");
    {
        std::FILE* out = std::fopen(input.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(std::fwrite(content.data(), 1, content.size(), out), content.size());
        std::fclose(out);
    }
    const std::string missing = TempPath("missing.bin");
    // Not a regular file: reading it would wait for a writer, or take bytes the call itself wanted.
    const std::string fifo = TempPath("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string path = TempPath("files.rec");
    ASSERT_TRUE(recording::StartRecording(path));
    recording::NoteFileRead(input.c_str());
    recording::NoteFileRead(missing.c_str());
    recording::NoteFileRead(fifo.c_str());
    recording::NoteFileRead(nullptr);
    recording::Stop();

    const RecordingFile file = ReadRecording(path);
    const std::string expected[] = {
        ByteWriter().Text(input).U64(content.size()).U64(recording::Digest().Add(content.data(), content.size()).Value()).Written(),
        ByteWriter().Text(missing).U64(recording::kAbsent).U64(0).Written(),
        ByteWriter().Text(fifo).U64(recording::kAbsent).U64(0).Written(),
    };
    ASSERT_EQ(file.records.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(file.records[i].kind, RecordKind::File);
        EXPECT_EQ(file.records[i].payload, expected[i]);
    }
}

// The reader takes a record of up to kLargestRecord bytes and refuses a longer one as damage, so the
// writer stops before writing one: the recording keeps every record before it and reads back whole.
TEST_F(Session, StopsBeforeARecordLongerThanTheReaderTakesAndKeepsWhatCameBefore) {
    const char* function = "odeGeomTriMeshDataBuildSimple";
    // A call record's payload around arguments that are all there is to it.
    const std::size_t framing = recording::EncodeCall({Library::OdeWrap, function, "", "", ""}).size();
    const struct {
        std::size_t payload;
        bool written;
    } cases[] = {{recording::kLargestRecord, true}, {recording::kLargestRecord + std::size_t{1}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("a call record of " + std::to_string(c.payload) + " bytes");
        const std::string path = TempPath(c.written ? "large.rec" : "too-large.rec");
        ASSERT_TRUE(recording::StartRecording(path));
        const OdeHandle world = odeWorldCreate();
        testing::internal::CaptureStderr();
        {
            CallRecord large(Library::OdeWrap, function);
            large.Arguments().Raw(std::string(c.payload - framing, 'v'));
            large.Finish();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(recording::IsRecording(), c.written);
        odeWorldDestroy(world);
        recording::Stop();

        const RecordingFile file = ReadRecording(path);
        if (c.written) {
            EXPECT_EQ(said, "");
            ASSERT_EQ(FunctionsOf(file), (std::vector<std::string>{"odeWorldCreate", function, "odeWorldDestroy"}));
            EXPECT_EQ(file.records[1].payload.size(), c.payload);
        } else {
            EXPECT_EQ(said, "Quillon: recording into \"" + path + "\" stopped: a record of a call would hold " +
                                std::to_string(c.payload) + " bytes, more than a recording's limit of 67108864\n");
            // Nothing after the refusal either: the recording ended there.
            EXPECT_EQ(FunctionsOf(file), std::vector<std::string>{"odeWorldCreate"});
        }
    }
}

TEST_F(Session, SaysWhyItCannotRecordAndRecordsNothing) {
    const std::string path = TempPath("no such folder/calls.rec");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(recording::StartRecording(path));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Quillon: cannot record into \"" + path + "\": No such file or directory\n");
    EXPECT_FALSE(recording::IsRecording());
    odeWorldDestroy(odeWorldCreate());
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A recording holds what was typed: only its owner reads it. An existing file is never written over, so
// the recording goes beside it, and a second name taken too is a refusal.
TEST_F(Session, MakesItsFileNewAndPrivateAndRecordsBesideAFileThatIsThere) {
    const std::string path = TempPath("taken.rec");
    const std::string beside = path + "-" + std::to_string(getpid());
    {
        std::ofstream earlier(path, std::ios::binary);
        earlier << "an earlier recording";
    }
    testing::internal::CaptureStderr();
    ASSERT_TRUE(recording::StartRecording(path));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Quillon: \"" + path +
                  "\" exists already (an earlier recording, or another process's): recording into \"" + beside + "\"\n");
    EXPECT_EQ(recording::RecordingPath(), beside);
    odeWorldDestroy(odeWorldCreate());
    recording::Stop();
    EXPECT_EQ(recording::RecordingPath(), "");
    std::ifstream earlier(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "an earlier recording");
    EXPECT_EQ(FunctionsOf(ReadRecording(beside)), (std::vector<std::string>{"odeWorldCreate", "odeWorldDestroy"}));
    EXPECT_EQ(std::filesystem::status(beside).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Both names taken now.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(recording::StartRecording(path));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Quillon: cannot record into \"" + beside + "\": File exists\n");
    EXPECT_FALSE(recording::IsRecording());
    EXPECT_EQ(FunctionsOf(ReadRecording(beside)), (std::vector<std::string>{"odeWorldCreate", "odeWorldDestroy"}));
}

}  // namespace
