// A host that dies in the middle of its run leaves a recording that reads whole up to its last call:
// each record is written through as it happens, with nothing held back for an exit that never comes.
// A host whose disk fills up, or that reaches its file size limit, leaves one cut back to its last whole
// record.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>

#include "odewrap/odewrap.h"
#include "recording/byte_stream.h"
#include "recording/session.h"
#include "child_process.h"
#include "recording_file.h"
#include "tests/support/temp_folder.h"

namespace {

using recording::ByteWriter;
using recording::RecordKind;

constexpr int kGravityCalls = 5;

struct Ending {
    const char* name;
    void (*end)();
    // What waitpid must see of the child, so that the test knows it died the way it meant to.
    bool (*endedAsMeant)(int status);
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class KilledHost : public ::testing::TestWithParam<Ending> {};

// The child records a world and its gravity set again and again, then ends without stopping anything.
[[noreturn]] void RecordThenEnd(const std::string& path, void (*end)()) {
    if (!recording::StartRecording(path)) _exit(3);
    const OdeHandle world = odeWorldCreate();
    for (int i = 1; i <= kGravityCalls; ++i) odeWorldSetGravity(world, static_cast<float>(i), 0, 0);
    end();
    _exit(4);
}

TEST_P(KilledHost, LeavesEveryCallBeforeItsEndReadable) {
    const std::string path = (testing_support::TestTempFolder("killed_host") / "killed.rec").string();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) RecordThenEnd(path, GetParam().end);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(GetParam().endedAsMeant(status)) << "the child ended with status " << status;

    const auto file = recording::testing::ReadRecording(path);
    ASSERT_EQ(file.records.size(), 1u + kGravityCalls);
    EXPECT_EQ(file.records[0].call.function, "odeWorldCreate");
    const std::string world = file.records[0].call.result;
    for (int i = 1; i <= kGravityCalls; ++i) {
        SCOPED_TRACE("gravity call " + std::to_string(i));
        const auto& record = file.records[static_cast<std::size_t>(i)];
        ASSERT_EQ(record.kind, RecordKind::Call);
        EXPECT_EQ(record.call.function, "odeWorldSetGravity");
        EXPECT_EQ(record.call.arguments, world + ByteWriter().Float(static_cast<float>(i)).Float(0).Float(0).Written());
    }
}

INSTANTIATE_TEST_SUITE_P(
    KilledHost, KilledHost,
    ::testing::Values(
        Ending{"KilledBySignal", [] { raise(SIGKILL); },
               [](int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }},
        Ending{"ExitedWithoutCleanUp", [] { _exit(0); },
               [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }}),
    [](const ::testing::TestParamInfo<Ending>& param) { return std::string(param.param.name); });

// The header is 24 bytes, odeWorldCreate's record 44 and each odeWorldSetGravity's 60: each limit falls
// inside a record, which a write then leaves half in the file before the next write fails.
TEST(SizeLimitedHost, LeavesItsRecordingCutBackToItsLastWholeRecord) {
    const struct {
        rlim_t limit;
        std::size_t callsKept;
        std::uintmax_t bytesKept;
    } cases[] = {{50, 0, 24}, {100, 1, 68}, {200, 3, 188}};
    for (const auto& c : cases) {
        SCOPED_TRACE("a limit of " + std::to_string(c.limit) + " bytes");
        const std::filesystem::path folder = testing_support::TestTempFolder("size_limited_" + std::to_string(c.limit));
        const std::string path = (folder / "limited.rec").string();
        // The message goes through a pipe: the limit would cut short a file it went to.
        const auto end = recording::testing::RunInChild([&] {
            // Past the limit a write fails with EFBIG rather than the process being killed.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{c.limit, c.limit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(6);
            RecordThenEnd(path, [] { _exit(recording::IsRecording() ? 7 : 0); });
        });
        ASSERT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << "the child ended with status " << end.status;

        EXPECT_EQ(std::filesystem::file_size(path), c.bytesKept);
        EXPECT_EQ(end.said,
                  "Quillon: recording into \"" + path + "\" stopped: File too large; the file is cut back to its last whole record (" +
                      std::to_string(c.bytesKept) + " bytes)\n");
        // Read whole: a record cut short would be refused.
        EXPECT_EQ(recording::testing::ReadRecording(path).records.size(), c.callsKept);
    }
}

}  // namespace
