// Scene file tests: an engine with no scene yet, and scene files that each test writes for itself.
#pragma once

#include <OgreSceneManager.h>

#include <string>

#include "tests/engine/content/scene_file/scene_resources.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/engine_objects.h"

class SceneFileTest : public EngineTest {
protected:
    void SetUp() override { ASSERT_EQ(StartEngine(), 1); }

    // Writes `text` as the resource `name` and loads it.
    void Load(const std::string& text, const std::string& name = "test.osm") {
        testing_support::WriteSceneResource(folder_.Path(), name, text);
        LoadScene(name.c_str());
    }

    // The scene manager the scene file made; fails the test when there is none (or several).
    Ogre::SceneManager& Scene() const { return testing_support::TheScene(); }

    std::string Log() const { return folder_.Read("Ogre.log"); }
};
