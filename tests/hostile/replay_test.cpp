// A hostile round of each library with its recording kept, replayed by the command that the round's line
// names: every result, error text and frame digest must come out as recorded, through NaNs, stale and
// made-up handles and null texts.
//
// The engine's round is not among them: it saves screenshots at hostile paths (missing folders, names
// without an extension), and a replay writes each file into a folder of its own under another name, so
// the engine's refusal, which quotes the path, differs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;

struct Host {
    std::string name;
    std::string program;
    std::string library;
    int round;
    int calls;
};

void PrintTo(const Host& host, std::ostream* out) { *out << host.program; }

const Host kHosts[] = {
    {"OdeWrap", "hostile_odewrap", "OdeWrap", 1, 10000},
    // Destroys worlds with joints in them: their handles must come free in the same order in every run.
    {"OdeWrapWorldsWithJoints", "hostile_odewrap", "OdeWrap", 20, 25000},
    {"Quillon2", "hostile_video", "Quillon2", 1, 5000},
};

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The end of a long log (the libraries log every refusal), where a sanitizer's report would be.
std::string Tail(const fs::path& path) {
    const std::string text = Read(path);
    constexpr std::size_t kShown = 4000;
    return text.size() <= kShown ? text : "..." + text.substr(text.size() - kShown);
}

// Runs the shell command line; its exit status, or -1 when it did not exit.
int ExitStatus(const std::string& line) {
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr const char* kReplayCommandIntro = "its recorded calls replay with: ";

class HostileReplay : public ::testing::TestWithParam<Host> {};

TEST_P(HostileReplay, MakesEveryCallOfTheRoundAgainWithTheSameResults) {
    const Host& host = GetParam();
    const fs::path folder = testing_support::TestTempFolder("replay-");
    const fs::path hostOutput = folder / "host.txt";
    const fs::path hostLog = folder / "host-log.txt";
    ASSERT_EQ(ExitStatus("cd '" + folder.string() + "' && '" + (testing_support::OutputFolder() / host.program).string() +
                         "' --round " + std::to_string(host.round) + " --calls " + std::to_string(host.calls) +
                         " --keep-recordings > '" +
                         hostOutput.string() + "' 2> '" + hostLog.string() + "'"),
              0)
        << Read(hostOutput) << Tail(hostLog);
    ASSERT_TRUE(fs::exists(folder / ("hostile-" + host.library + "-round-" + std::to_string(host.round) + ".rec")))
        << Read(hostOutput);

    const std::string output = Read(hostOutput);
    const std::size_t intro = output.find(kReplayCommandIntro);
    ASSERT_NE(intro, std::string::npos) << output;
    const std::size_t start = intro + std::string(kReplayCommandIntro).size();
    const std::string command = output.substr(start, output.find('\n', start) - start);

    // The replay's report goes to standard output, the libraries' refusals to standard error.
    const fs::path report = folder / "replay.txt";
    const fs::path replayLog = folder / "replay-log.txt";
    EXPECT_EQ(ExitStatus(command + " > '" + report.string() + "' 2> '" + replayLog.string() + "'"), 0)
        << command << "\n" << Read(report) << Tail(replayLog);
}

std::string TestName(const ::testing::TestParamInfo<Host>& test) { return test.param.name; }

INSTANTIATE_TEST_SUITE_P(Libraries, HostileReplay, ::testing::ValuesIn(kHosts), TestName);

}  // namespace
