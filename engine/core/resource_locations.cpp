// Resource locations from the engine's configuration-file format.
#include "engine/core/resource_locations.h"

#include <OgreConfigFile.h>
#include <OgreResourceGroupManager.h>
#include <OgreZip.h>

#include <filesystem>
#include <memory>

#include "engine/core/content_problems.h"
#include "platform/runtime_error.h"

namespace core {

namespace {

// The engine's archive manager makes an archive, loads it and only then keeps it, so an archive that
// fails to load is lost with its memory. A zip archive, the one kind that fails on what it finds in the
// file, is loaded once on trial by a factory of ours, and let go, before the engine loads it. An
// embedded zip archive is one a program registered in memory beforehand, which the libraries never do;
// the engine reads through a null pointer for any other name.
void CheckArchive(const std::string& location, const std::string& type) {
    if (type == Ogre::EmbeddedZipArchiveFactory().getType()) {
        throw platform::RuntimeError("no archive is embedded in this program; name a Zip or FileSystem location");
    }
    Ogre::ZipArchiveFactory zip;
    if (type != zip.getType()) return;
    const auto release = [&zip](Ogre::Archive* archive) { zip.destroyInstance(archive); };
    std::unique_ptr<Ogre::Archive, decltype(release)> trial(zip.createInstance(location, true), release);
    trial->load();
}

// The engine takes a folder that does not exist and finds nothing in it, which leaves a misspelt folder's
// meshes and materials missing without a word.
void CheckFolder(const std::string& location, const std::string& type, const std::string& configFile,
                 const std::string& group) {
    if (type != "FileSystem" || std::filesystem::is_directory(location)) return;
    NoteContentProblem("the folder \"" + location + "\" that \"" + configFile + "\" names in section [" + group +
                       "] does not exist (looked for from " + std::filesystem::current_path().string() +
                       "), so nothing is read from it");
}

}  // namespace

void AddResourceLocations(const std::string& configFile) {
    if (!std::filesystem::exists(configFile)) {
        throw platform::RuntimeError("\"" + configFile + "\" not found in " +
                                     std::filesystem::current_path().string() + ": no resource locations");
    }
    Ogre::ConfigFile config;
    config.load(configFile, "\t:=", true);
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const auto& [group, settings] : config.getSettingsBySection()) {
        for (const auto& [type, location] : settings) {
            const std::string setting =
                "\"" + configFile + "\", section [" + group + "], " + type + " \"" + location + "\": ";
            try {
                CheckArchive(location, type);
                CheckFolder(location, type, configFile, group);
                groups.addResourceLocation(location, type, group, false);
            } catch (const Ogre::Exception& error) {
                throw platform::RuntimeError(setting + error.getDescription());
            } catch (const platform::RuntimeError& error) {
                throw platform::RuntimeError(setting + error.what());
            }
        }
    }
}

}  // namespace core
