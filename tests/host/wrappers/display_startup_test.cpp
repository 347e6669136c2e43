// The host starting the engine library built here, found beside the program and bound at run time as a
// host program binds it, under a private X server.
#include <gtest/gtest.h>

#include "host/binding/host_startup.h"
#include "host/scene/camera.h"
#include "host/scene/scene.h"
#include "host/wrappers/display.h"
#include "tests/support/private_display.h"
#include "tests/support/working_folder.h"
#include "tests/support/x11_driver.h"

namespace {

TEST(DisplayStartup, InitStartsTheEngineAndItsSceneManagerSoThatTheHostCanRenderAFrame) {
    testing_support::PrivateDisplay display;
    testing_support::WorkingFolder folder;
    binding::StartHostRuntime();
    {
        testing_support::DialogAnswerer answer(testing_support::DialogButton::Accept);
        host::Display::Init();
    }

    // A camera needs the scene manager that the second start-up step makes.
    auto camera = host::Camera::Create();
    EXPECT_NE(camera->Handle(), 0u);
    EXPECT_EQ(host::Scene::Render(), 1);
}

}  // namespace
