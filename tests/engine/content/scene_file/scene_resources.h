// Scene files written by a test as resources of the default group, so that the loader finds them by name.
#pragma once

#include <OgreResourceGroupManager.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// Each file gets a folder of its own under `root`, because the engine indexes a folder's files when the
// folder is added.
inline void WriteSceneResource(const std::filesystem::path& root, const std::string& name, const std::string& text) {
    static int folders = 0;
    const std::filesystem::path folder = root / ("resources_" + std::to_string(++folders));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << text;
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
        folder.string(), "FileSystem", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

}  // namespace testing_support
