// The sample plug-in, loaded by its Windows name and called by its decorated name, as a host would.
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/windows_loader.h"
#include "tests/support/private_display.h"
#include "tests/support/working_folder.h"
#include "tests/support/x11_driver.h"

namespace {

using testing_support::DialogButton;

// Each test gets its own private display and working folder, and the relative names the tests use
// (the DLL, the config, the folders) resolve against that folder.
class Fennick : public ::testing::Test {
protected:
    int CallTest2(DialogButton button) {
        HMODULE plugin = LoadLibraryA("Fennick.dll");
        // The stdcall decoration is an underscore, the name, then "@" and the bytes of arguments:
        // one int32_t makes "@4".
        auto test2 = reinterpret_cast<int32_t (*)(int32_t)>(GetProcAddress(plugin, "_Test2@4"));
        EXPECT_NE(test2, nullptr);
        // Answering 0, which is neither 1 nor -1, makes the caller's own comparison fail along
        // with this expectation.
        if (test2 == nullptr) return 0;
        // The answerer lives until the return, so it covers the whole of Test2, including any
        // dialog Test2 opens.
        testing_support::DialogAnswerer answer(button);
        return test2(0);
    }

    testing_support::PrivateDisplay display_;
    testing_support::WorkingFolder folder_;
};

// The archive names of a group's locations, in the order they were added.
std::vector<std::string> LocationsOf(const std::string& group) {
    std::vector<std::string> names;
    for (const auto& location : Ogre::ResourceGroupManager::getSingleton().getResourceLocationList(group)) {
        // Only the last path component is kept, so the names compare equal whatever folder the
        // archive name starts with.
        names.push_back(std::filesystem::path(location.archive->getName()).filename());
    }
    return names;
}

TEST_F(Fennick, StartsTheEngineWithItsWindowSceneManagerAndOneGroupPerSection) {
    for (const char* folder : {"alpha", "beta", "gamma"}) std::filesystem::create_directory(folder);
    // Beta spells "=" with spaces and once with ":", and both forms must add a location to the
    // same group.
    folder_.Write("resources.cfg", "[Alpha]\nFileSystem=alpha\n\n[Beta]\nFileSystem = beta\nFileSystem:gamma\n");

    EXPECT_EQ(CallTest2(DialogButton::Accept), 1);
    EXPECT_FALSE(testing_support::WaitForWindow("OGRE Render Window", 5).empty());
    ASSERT_NE(Ogre::Root::getSingletonPtr(), nullptr);
    EXPECT_TRUE(Ogre::Root::getSingleton().hasSceneManager("GenericSMInstance"));
    EXPECT_EQ(LocationsOf("Alpha"), std::vector<std::string>{"alpha"});
    EXPECT_EQ(LocationsOf("Beta"), (std::vector<std::string>{"beta", "gamma"}));
}

TEST_F(Fennick, CancellingTheDialogAnswersMinusOneAndOpensNoWindow) {
    EXPECT_EQ(CallTest2(DialogButton::Cancel), -1);
    ASSERT_NE(Ogre::Root::getSingletonPtr(), nullptr);
    EXPECT_EQ(Ogre::Root::getSingleton().getAutoCreatedWindow(), nullptr);
    EXPECT_TRUE(testing_support::WaitForWindow("OGRE Render Window", 1).empty());
}

TEST_F(Fennick, PublishesOnlyItsOneDecoratedName) {
    // Without an extension, LoadLibraryA adds ".dll", so this is the same module CallTest2 loads.
    HMODULE plugin = LoadLibraryA("Fennick");
    ASSERT_NE(plugin, nullptr);
    EXPECT_NE(GetProcAddress(plugin, "_Test2@4"), nullptr);
    EXPECT_EQ(GetProcAddress(plugin, "_Test2@0"), nullptr);
    EXPECT_EQ(GetProcAddress(plugin, "Test2"), nullptr);
}

}  // namespace
