// A host that dies in the middle of its run leaves a recording that reads whole up to its last call:
// each record is written through as it happens, with nothing held back for an exit that never comes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <string>

#include "odewrap/odewrap.h"
#include "recording/byte_stream.h"
#include "recording/session.h"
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

}  // namespace
