// Resource locations from the engine's configuration-file format.
#include "engine/core/resource_locations.h"

#include <OgreConfigFile.h>
#include <OgreResourceGroupManager.h>

#include <filesystem>

#include "platform/runtime_error.h"

namespace core {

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
            try {
                groups.addResourceLocation(location, type, group, false);
            } catch (const Ogre::Exception& error) {
                throw platform::RuntimeError("\"" + configFile + "\", section [" + group + "], " + type + " \"" +
                                             location + "\": " + error.getDescription());
            }
        }
    }
}

}  // namespace core
