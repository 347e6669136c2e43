// A recording belongs to the process that started it: a child it forks writes nothing into it, and a
// program it starts does not record over it, although both inherit what would let them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "odewrap/odewrap.h"
#include "recording/byte_stream.h"
#include "recording/session.h"
#include "recording_file.h"
#include "tests/support/temp_folder.h"

namespace {

using recording::ByteWriter;
using recording::RecordKind;

std::string TempPath(const char* name) {
    return (testing_support::TestTempFolder("recording_owner") / name).string();
}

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
    const std::string path = TempPath("parent.rec");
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
// calls of its own, and the parent goes on after it.
TEST_F(RecordingOwner, AProgramTheRecordedProcessStartsDoesNotRecordOverItsRecording) {
    const std::string path = TempPath("host.rec");
    const pid_t host = fork();
    ASSERT_NE(host, -1);
    if (host == 0) {
        setenv(recording::kRecordVariable, path.c_str(), 1);
        execl(RECORDED_HOST, RECORDED_HOST, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(host, &status, 0), host);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << RECORDED_HOST << " ended with status " << status;
    ExpectTheParentsCallsAlone(path);
}

}  // namespace
