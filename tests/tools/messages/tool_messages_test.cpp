// The tools' failures as a person meets them: status 1 and one line on standard error that names
// the file and says what went wrong.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string errors;
};

// Runs a program of the output folder with `arguments` under `environment` (env(1) arguments).
Outcome RunTool(const std::string& environment, const std::string& tool, const std::string& arguments,
                const fs::path& folder) {
    fs::path errors = folder / "errors.txt";
    std::string command = "env " + environment + " '" + (testing_support::OutputFolder() / tool).string() + "' " +
                          arguments + " > /dev/null 2> '" + errors.string() + "'";
    int raw = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errors);
    std::getline(in, outcome.errors, '\0');
    return outcome;
}

struct Case {
    const char* what;
    const char* environment;
    const char* tool;
    const char* file;      // made in the working folder unless it is "missing"
    const char* content;   // nullptr: the file does not exist
    const char* extra;     // further arguments
    const char* expected;  // on standard error, after the file's name
};

const Case kCases[] = {
    {"b3ddump_missing_file", "", "b3ddump", "missing.b3d", nullptr, "", "Unable To Open B3D File"},
    {"b3ddump_not_a_model", "", "b3ddump", "notes.b3d", "plain text, not a model", "", "Invalid B3D File"},
    {"pvfplay_without_display", "-u DISPLAY -u WAYLAND_DISPLAY", "pvfplay", "clip.pvf", "any", "",
     "DISPLAY is not set"},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class ToolMessage : public ::testing::TestWithParam<Case> {
protected:
    testing_support::WorkingFolder folder_;
};

TEST_P(ToolMessage, NamesTheFileAndEndsWithStatusOne) {
    const Case& c = GetParam();
    fs::path file = folder_.Path() / c.file;
    if (c.content != nullptr) std::ofstream(file) << c.content;
    Outcome outcome = RunTool(c.environment, c.tool, "'" + file.string() + "' " + c.extra, folder_.Path());
    EXPECT_EQ(outcome.status, 1) << outcome.errors;
    EXPECT_NE(outcome.errors.find(std::string(c.tool) + ": "), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find(file.string()), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find(c.expected), std::string::npos) << outcome.errors;
    EXPECT_EQ(outcome.errors.find('\n'), outcome.errors.size() - 1) << "one line:\n" << outcome.errors;
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolMessage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& test) { return std::string(test.param.what); });

}  // namespace
