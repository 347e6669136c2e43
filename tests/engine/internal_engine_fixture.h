// Engine tests of internal classes: the engine started through the static engine library itself.
//
// Such tests link quillon_engine and not libQuillon.so: the shared library carries its own copy of
// the engine state, and two copies would open two input managers on one window.
#pragma once

#include <gtest/gtest.h>

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>

#include "engine/core/camera.h"
#include "engine/core/engine_state.h"
#include "engine/core/scene_manager.h"
#include "engine/core/startup.h"
#include "tests/support/private_display.h"
#include "tests/support/working_folder.h"
#include "tests/support/x11_driver.h"

class InternalEngineTest : public ::testing::Test {
protected:
    // Starts the engine with the dialog accepted and gives it a scene and the player camera.
    void SetUp() override {
        {
            testing_support::DialogAnswerer answer(testing_support::DialogButton::Accept);
            ASSERT_EQ(core::StartEngine(), 1);
        }
        core::CreateGenericSceneManager();
        camera_ = core::CreatePlayerCamera();
    }

    Ogre::SceneManager& Scene() const { return *core::State().sceneManager; }
    Ogre::RenderWindow& Window() const { return *core::State().window; }
    Ogre::Camera& Camera() const { return *camera_; }

    testing_support::PrivateDisplay display_;
    testing_support::WorkingFolder folder_;
    Ogre::Camera* camera_ = nullptr;
};
