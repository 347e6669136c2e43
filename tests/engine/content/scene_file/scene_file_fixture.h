// Scene file tests: an engine with no scene yet, and scene files that each test writes for itself.
#pragma once

#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/engine_fixture.h"

class SceneFileTest : public EngineTest {
protected:
    void SetUp() override { ASSERT_EQ(StartEngine(), 1); }

    // Writes `text` as the resource `name` and loads it.
    void Load(const std::string& text, const std::string& name = "test.osm") {
        WriteResource(name, text);
        LoadScene(name.c_str());
    }

    // Each file gets a folder of its own, because the engine indexes a folder's files when it is added.
    void WriteResource(const std::string& name, const std::string& text) {
        const std::filesystem::path folder = folder_.Path() / ("resources_" + std::to_string(++folders_));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << text;
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
            folder.string(), "FileSystem", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    }

    // The current scene manager; fails the test when there is none.
    Ogre::SceneManager& Scene() const {
        auto* scene = reinterpret_cast<Ogre::SceneManager*>(GetManager());
        if (scene == nullptr) throw std::runtime_error("no current scene manager");
        return *scene;
    }

    std::string Log() const { return folder_.Read("Ogre.log"); }

private:
    int folders_ = 0;
};
