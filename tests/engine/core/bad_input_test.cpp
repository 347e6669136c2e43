// Start-up with broken configuration: a clear message in the log and on standard error, -1, no crash.
#include <cstdlib>
#include <string>

#include "tests/engine/engine_fixture.h"

namespace {

using testing_support::DialogButton;

// breakIt damages the working folder or the environment before the start; dialogShown picks
// StartEngine with the dialog accepted, for failures that come after the configuration dialog,
// over InitOgre alone.
struct BrokenStart {
    const char* name;
    void (*breakIt)(const testing_support::WorkingFolder&);
    bool dialogShown;
    const char* message;  // "$DISPLAY" stands for the display the test names
};

// Only the first "$DISPLAY", 8 characters, is replaced, and DISPLAY is read at call time, after
// breakIt has run, so the NoDisplay case expects the unused name it set.
std::string Expected(const BrokenStart& broken) {
    std::string message = broken.message;
    if (auto at = message.find("$DISPLAY"); at != std::string::npos) message.replace(at, 8, std::getenv("DISPLAY"));
    return message;
}

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const BrokenStart& broken, std::ostream* out) {
    *out << broken.name;
}

class BadInput : public EngineTest, public ::testing::WithParamInterface<BrokenStart> {};

TEST_P(BadInput, StartFailsWithAMessageInTheLogAndOnStandardError) {
    GetParam().breakIt(folder_);
    ::testing::internal::CaptureStderr();
    int started = GetParam().dialogShown ? StartEngine(DialogButton::Accept) : InitOgre();
    std::string stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(started, -1);
    EXPECT_NE(stderrText.find(Expected(GetParam())), std::string::npos) << stderrText;
    EXPECT_NE(folder_.Read("Ogre.log").find(Expected(GetParam())), std::string::npos);
    // No window was made; the exports that need one answer their neutral result instead of crashing.
    EXPECT_EQ(InitCamera(), 0u);
    EXPECT_EQ(DisplayWidth(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, BadInput,
    ::testing::Values(
        BrokenStart{"MissingPluginsFile", [](const auto& folder) { folder.Remove("plugins.cfg"); }, false,
                    "\"plugins.cfg\" not found"},
        BrokenStart{"PluginsWithoutRenderSystem", [](const auto& folder) { folder.Write("plugins.cfg", "# none\n"); },
                    false, "loads no render system"},
        BrokenStart{"NoDisplay",
                    [](const auto&) { setenv("DISPLAY", testing_support::UnusedDisplayName().c_str(), 1); }, false,
                    "cannot open the X display \"$DISPLAY\""},
        BrokenStart{"MissingResourcesFile", [](const auto& folder) { folder.Remove("resources.cfg"); }, true,
                    "\"resources.cfg\" not found"},
        BrokenStart{"UnknownArchiveType",
                    [](const auto& folder) { folder.Write("resources.cfg", "[General]\nTarball=media.tar\n"); }, true,
                    "section [General], Tarball \"media.tar\""}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
