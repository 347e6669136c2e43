// The set-up every engine test shares: its own X server, its own working folder, and a started engine.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "quillon.h"
#include "tests/support/private_display.h"
#include "tests/support/working_folder.h"
#include "tests/support/x11_driver.h"

class EngineTest : public ::testing::Test {
protected:
    // Runs InitOgre with the configuration dialog answered by `button`.
    int StartEngine(testing_support::DialogButton button = testing_support::DialogButton::Accept) {
        testing_support::DialogAnswerer answer(button);
        return InitOgre();
    }

    // Starts the engine and builds the scene manager and camera that every scene needs.
    EngineHandle StartWithCamera() {
        if (StartEngine() != 1) return 0;
        CreateSceneMan();
        return InitCamera();
    }

    testing_support::PrivateDisplay display_;
    testing_support::WorkingFolder folder_;
};
