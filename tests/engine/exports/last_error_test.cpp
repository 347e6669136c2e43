// LastError and ClearError: the text of the latest failure of any export, as the log shows it.
#include "platform/windows_loader.h"
#include "tests/engine/content/scene_file/scene_resources.h"
#include "tests/engine/exports/door_fixture.h"

namespace {

using LastErrors = DoorTest;

TEST_F(LastErrors, TheLatestFailureStaysUntilTheNextOneOrClearError) {
    // Starts empty because the fixture's SetUp clears the error.
    EXPECT_STREQ(LastError(), "");
    EXPECT_NE(CreateEntity("Box", "box.mesh"), 0u);
    EXPECT_STREQ(LastError(), "") << "success leaves no error";

    ::testing::internal::CaptureStderr();
    // The name "Box" is already taken, so this call fails and returns 0.
    EXPECT_EQ(CreateEntity("Box", "box.mesh"), 0u);
    std::string stderrText = ::testing::internal::GetCapturedStderr();
    const std::string error = LastError();
    EXPECT_EQ(error.rfind("CreateEntity: ", 0), 0u) << error;
    EXPECT_NE(error.find("Box"), std::string::npos) << "it says which name is taken: " << error;
    // Standard error gets exactly one line: "Quillon: ", the same text as LastError, and a
    // newline.
    EXPECT_EQ(stderrText, "Quillon: " + error + "\n") << "the same text as the one line on standard error";

    EXPECT_NE(CreateSceneNode("Fine"), 0u);
    EXPECT_EQ(std::string(LastError()), error) << "a later success keeps it";
    // With no new failure, LastError returns the same pointer each time, into text the library
    // keeps.
    const char* held = LastError();
    EXPECT_EQ(LastError(), held) << "the library keeps the text where it was";

    DestroyNode("Missing");
    EXPECT_STREQ(LastError(), "DestroyNode: there is no node \"Missing\" in the current scene");
    ClearError();
    EXPECT_STREQ(LastError(), "");
}

TEST_F(LastErrors, FailuresInsideLoadSceneReachLastErrorToo) {
    // An empty scene file makes the engine throw inside LoadScene. The failure is reported as an
    // engine exception under LoadScene's name.
    testing_support::WriteSceneResource(folder_.Path(), "empty.osm", "");
    LoadScene("empty.osm");
    std::string error = LastError();
    EXPECT_EQ(error.rfind("LoadScene: engine exception ", 0), 0u) << error;
    EXPECT_NE(folder_.Read("Ogre.log").find("Quillon: " + error), std::string::npos);
}

// Loaded beside libQuillon.so, which publishes the same names, as a host that uses both would.
TEST(VideoLastError, TheVideoLibraryKeepsItsOwnLastError) {
    HMODULE library = LoadLibraryA("Quillon2.dll");
    ASSERT_NE(library, nullptr);
    // The names are stdcall-decorated: "@0" means no argument bytes, and "@4" means the one 32-bit
    // argument of GrabFrame.
    auto lastError = reinterpret_cast<const char* (*)()>(GetProcAddress(library, "_LastError@0"));
    auto clearError = reinterpret_cast<void (*)()>(GetProcAddress(library, "_ClearError@0"));
    auto grabFrame = reinterpret_cast<const uint8_t* (*)(int32_t)>(GetProcAddress(library, "_GrabFrame@4"));
    ASSERT_TRUE(lastError && clearError && grabFrame);
    EXPECT_STREQ(lastError(), "");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(grabFrame(0), nullptr);
    // The "Quillon2: " prefix and the separate LastError show that the second library keeps its
    // own error state.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Quillon2: GrabFrame: no video is open: call OpenAvi first\n");
    EXPECT_STREQ(lastError(), "GrabFrame: no video is open: call OpenAvi first");
    clearError();
    EXPECT_STREQ(lastError(), "");
}

}  // namespace
