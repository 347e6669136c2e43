// Reading "resources.cfg": separators, trimming, sections without settings, unknown archive types,
// archives that cannot be read.
#include <gtest/gtest.h>

#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/resource_locations.h"
#include "platform/runtime_error.h"
#include "tests/support/working_folder.h"

namespace {

// A root without plug-ins or window: enough for resource groups.
class ResourceLocations : public ::testing::Test {
protected:
    // One root serves the whole suite. It is built with empty plug-in and config file names and
    // its own log file, since resource groups need nothing more.
    static void SetUpTestSuite() { root_ = new Ogre::Root("", "", "resources-test.log"); }

    // The locations of `group`, as archive type and name.
    static std::vector<std::pair<std::string, std::string>> LocationsOf(const std::string& group) {
        std::vector<std::pair<std::string, std::string>> found;
        if (!Ogre::ResourceGroupManager::getSingleton().resourceGroupExists(group)) return found;
        for (const auto& location : Ogre::ResourceGroupManager::getSingleton().getResourceLocationList(group)) {
            found.emplace_back(location.archive->getType(), location.archive->getName());
        }
        return found;
    }

    testing_support::WorkingFolder folder_;
    static Ogre::Root* root_;
};

Ogre::Root* ResourceLocations::root_ = nullptr;

TEST_F(ResourceLocations, ColonEqualsAndTabSeparateKeyFromValueAlike) {
    // Each section becomes a group of its own name. The last section also shows that spaces around
    // the key and value are trimmed.
    folder_.Write("resources.cfg",
                  "[Equals]\nFileSystem=media/materials\n"
                  "[Colon]\nFileSystem:media/materials\n"
                  "[Tab]\nFileSystem\tmedia/materials\n"
                  "[Spaced]\n  FileSystem = media/materials  \n");
    core::AddResourceLocations("resources.cfg");
    for (const char* group : {"Equals", "Colon", "Tab", "Spaced"}) {
        auto locations = LocationsOf(group);
        ASSERT_EQ(locations.size(), 1u) << group;
        EXPECT_EQ(locations[0].first, "FileSystem") << group;
        EXPECT_EQ(locations[0].second, "media/materials") << group;
    }
}

TEST_F(ResourceLocations, SectionsWithoutSettingsAddNoLocation) {
    folder_.Write("resources.cfg", "[Empty]\n[AlsoEmpty]\n# only a comment\n");
    // Headers alone and a comment line are read without error.
    EXPECT_NO_THROW(core::AddResourceLocations("resources.cfg"));
    EXPECT_TRUE(LocationsOf("Empty").empty());
    EXPECT_TRUE(LocationsOf("AlsoEmpty").empty());
}

TEST_F(ResourceLocations, EverySettingOfASectionIsOneNonRecursiveLocation) {
    std::filesystem::create_directories(folder_.Path() / "outer" / "inner");
    folder_.Write("outer/outer.material", "");
    folder_.Write("outer/inner/inner.material", "");
    // Settings keep their file order within a section, and "outer" appears in two sections, each
    // adding its own location.
    folder_.Write("resources.cfg", "[Two]\nFileSystem=outer\nFileSystem=outer/inner\n[Flat]\nFileSystem=outer\n");
    core::AddResourceLocations("resources.cfg");
    auto locations = LocationsOf("Two");
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0].second, "outer");
    EXPECT_EQ(locations[1].second, "outer/inner");
    // Non-recursive: the file one folder down is not found through "outer".
    auto found = Ogre::ResourceGroupManager::getSingleton().findResourceNames("Flat", "*.material");
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front(), "outer.material");
}

TEST_F(ResourceLocations, UnknownArchiveTypeAndMissingFileAreNamedInTheError) {
    folder_.Write("resources.cfg", "[Odd]\nTarball=things.tar\n");
    try {
        core::AddResourceLocations("resources.cfg");
        FAIL() << "an unknown archive type must be refused";
    } catch (const platform::RuntimeError& error) {
        // The message names the section, the archive type and the name as written, in quotes.
        EXPECT_NE(std::string(error.what()).find("section [Odd], Tarball \"things.tar\""), std::string::npos);
    }
    // A config file that cannot be read throws the same error type.
    EXPECT_THROW(core::AddResourceLocations("missing.cfg"), platform::RuntimeError);
}

// The engine loses an archive that fails to load; a sanitized tree reports that leak at exit.
TEST_F(ResourceLocations, AZipLocationThatIsNoZipArchiveIsNamedInTheErrorAndAddsNothing) {
    folder_.Write("text.zip", "this is no zip archive");
    const char* oneFileZip =
        "python3 -c 'import zipfile; zipfile.ZipFile(\"one.zip\", \"w\").writestr(\"one.material\", \"\")'";
    // Builds a real one-file archive with the system's python3; the test stops if that command
    // fails.
    ASSERT_EQ(std::system(oneFileZip), 0);
    // The engine read through a null pointer for an embedded archive that nothing embedded.
    for (const std::string setting : {"Zip=text.zip", "Zip=missing.zip", "EmbeddedZip=one.zip"}) {
        folder_.Write("resources.cfg", "[Zipped]\n" + setting + "\n");
        try {
            core::AddResourceLocations("resources.cfg");
            ADD_FAILURE() << setting << " must be refused";
        } catch (const platform::RuntimeError& error) {
            // Turns "Zip=text.zip" into Zip "text.zip, and the closing quote added below makes the
            // search text section [Zipped], Zip "text.zip".
            const std::string named = setting.substr(0, setting.find('=')) + " \"" + setting.substr(setting.find('=') + 1);
            EXPECT_NE(std::string(error.what()).find("section [Zipped], " + named + "\""), std::string::npos)
                << error.what();
        }
        // A refused setting leaves no location behind.
        EXPECT_TRUE(LocationsOf("Zipped").empty()) << setting;
    }
    folder_.Write("resources.cfg", "[Zipped]\nZip=one.zip\n");
    // The same archive loads under the plain Zip type, so the refusal above was of the type, not
    // the file.
    core::AddResourceLocations("resources.cfg");
    auto locations = LocationsOf("Zipped");
    ASSERT_EQ(locations.size(), 1u);
    EXPECT_EQ(locations[0], std::make_pair(std::string("Zip"), std::string("one.zip")));
}

}  // namespace
