// A recording belongs to the process that started it: a child it forks writes nothing into it, and a
// program it starts does not record over it, although both inherit what would let them: the file is made
// new, never opened over one that is there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "odewrap/odewrap.h"
#include "recording/byte_stream.h"
#include "recording/session.h"
#include "child_process.h"
#include "recording_file.h"
#include "tests/support/temp_folder.h"

namespace {

using recording::ByteWriter;
using recording::RecordKind;

// In both tests the recorded process makes a world and sets its gravity to (1, 2, 3): its recording must
// hold those two calls and nothing of its child's.
void ExpectTheParentsCallsAlone(const std::string& path) {
    const auto file = recording::testing::ReadRecording(path);
    std::vector<std::string> functions;
    for (const auto& record : file.records) functions.push_back(record.kind == RecordKind::Call ? record.call.function : "(not a call)");
    ASSERT_EQ(functions, (std::vector<std::string>{"odeWorldCreate", "odeWorldSetGravity"}));
    EXPECT_EQ(file.records[1].call.arguments, file.records[0].call.result + ByteWriter().Float(1).Float(2).Float(3).Written());
}

// Every test leaves the process unrecorded, whatever it asserted.
class RecordingOwner : public ::testing::Test {
protected:
    void TearDown() override { recording::Stop(); }
};

TEST_F(RecordingOwner, AForkedChildWritesNothingIntoItsParentsRecording) {
    const std::string path = (testing_support::TestTempFolder("recording_owner") / "parent.rec").string();
    ASSERT_TRUE(recording::StartRecording(path));
    const OdeHandle world = odeWorldCreate();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child shares the parent's open file and its position in it: a record it wrote would land
        // between the parent's.
        odeWorldSetGravity(world, 7, 7, 7);
        _exit(recording::IsRecording() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child still recorded (status " << status << ")";
    EXPECT_TRUE(recording::IsRecording()) << "the parent records on";
    odeWorldSetGravity(world, 1, 2, 3);
    recording::Stop();
    odeWorldDestroy(world);
    ExpectTheParentsCallsAlone(path);
}

// recorded_host runs a child of its own in the environment QUILLON_RECORD was set in; the child makes
// calls of its own, and the parent goes on after it. A child that is handed the variable again (as a
// Python host hands on os.environ) finds the parent's file there and records beside it, into NAME-PID.
TEST_F(RecordingOwner, AProgramTheRecordedProcessStartsDoesNotRecordOverItsRecording) {
    const struct {
        const char* name;
        bool handsTheVariableOn;
    } cases[] = {{"the variable taken out", false}, {"the variable handed on", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path folder = testing_support::TestTempFolder(std::string("recording_owner_") + (c.handsTheVariableOn ? "on" : "out"));
        const std::string path = (folder / "host.rec").string();
        const auto end = recording::testing::RunInChild([&] {
            setenv(recording::kRecordVariable, path.c_str(), 1);
            execl(RECORDED_HOST, RECORDED_HOST, c.handsTheVariableOn ? path.c_str() : static_cast<char*>(nullptr),
                  static_cast<char*>(nullptr));
        });
        ASSERT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << RECORDED_HOST << " ended with status " << end.status << ": " << end.said;
        ExpectTheParentsCallsAlone(path);

        std::vector<std::string> others;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename() != "host.rec") others.push_back(entry.path().filename().string());
        }
        if (!c.handsTheVariableOn) {
            EXPECT_EQ(others, std::vector<std::string>{});
            EXPECT_EQ(end.said, "");
            continue;
        }
        ASSERT_EQ(others.size(), 1u) << end.said;
        EXPECT_EQ(others[0].rfind("host.rec-", 0), 0u) << others[0];
        EXPECT_EQ(end.said, "Quillon: \"" + path + "\" exists already (an earlier recording, or another process's): recording into \"" +
                            (folder / others[0]).string() + "\"\n");
        const auto child = recording::testing::ReadRecording((folder / others[0]).string());
        ASSERT_EQ(child.records.size(), 4u);
        EXPECT_EQ(child.records[3].call.arguments, child.records[0].call.result + ByteWriter().Float(7).Float(7).Float(7).Written());
    }
}

}  // namespace
