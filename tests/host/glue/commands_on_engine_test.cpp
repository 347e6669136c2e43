// The engine commands from a Lua script on the real engine library, bound by name as a host program
// binds it, under a private X server.
#include <OgreSceneManager.h>

#include "host/binding/engine_binding.h"
#include "host/binding/host_startup.h"
#include "tests/host/glue/script_folder.h"
#include "tests/support/private_display.h"
#include "tests/support/wait_until.h"
#include "tests/support/x11_driver.h"
#include "tests/engine/engine_objects.h"

namespace {

using Strings = std::vector<std::string>;
using testing_support::ConsoleOf;
using testing_support::LinesOf;

class CommandsOnEngine : public ::testing::Test {
protected:
    // Writes a scene file into a folder that the engine will list among its resources when it starts.
    void WriteSceneFile(const std::string& name, const std::string& text) const {
        std::filesystem::create_directory(folder_.Path() / "scenes");
        folder_.Write("scenes/" + name, text);
        std::string resources = folder_.Read("resources.cfg");
        const std::string general = "[General]\n";
        resources.insert(resources.find(general) + general.size(), "FileSystem=scenes\n");
        folder_.Write("resources.cfg", resources);
    }

    // Loads `path` behind the header into the runner and runs it; the lines it printed.
    static Strings LoadAndRun(host::CommandScript& runner, const std::string& path) {
        ConsoleOf([&] { runner.Load(path); });
        return LinesOf([&] { runner.Run(); });
    }

    testing_support::PrivateDisplay display_;
    testing_support::WorkingFolder folder_;
};

TEST_F(CommandsOnEngine, AScriptStartsTheEngineLoadsASceneBuildsAGroupAndReadsTheKeyboard) {
    testing_support::WriteScriptHeader(folder_,
                                       "function Say(label, value) WriteText(label .. '=' .. tostring(value)) end\n");
    WriteSceneFile("hangar.osm", R"(<?xml version="1.0"?>
<oe_scene>
    <sceneManager type="1" />
    <entities><entity name="Hangar" filename="box.mesh" /></entities>
</oe_scene>
)");
    folder_.Write("build.lua", R"(
display = InitDisplay()
LoadScene("hangar.osm")
local first = LoadEntity("box.mesh")
local second = LoadEntity("box.mesh")
local fleet = CreateGroup("Fleet")
GroupAdd(fleet, first)
GroupAdd(fleet, second)
Say("display", display > 0)
Say("distinct", first ~= second)
Say("count", GroupCount(GroupFind("FLEET")))
Say("first", GroupGet(fleet, 0) == first)
)");
    folder_.Write("keys.lua", "Say('A', KeyDown(30)) Say('Escape', KeyDown(1))\n");

    binding::StartHostRuntime();
    std::unique_ptr<host::CommandScript> runner;
    ConsoleOf([&] { runner = host::CommandScript::Create("build.lua"); });
    Strings built;
    {
        testing_support::DialogAnswerer answer(testing_support::DialogButton::Accept);
        built = LinesOf([&] { runner->Run(); });
    }
    ASSERT_EQ(runner->Glue().Engine().ErrorText(), "");
    EXPECT_EQ(built, (Strings{"display=true", "distinct=true", "count=2", "first=true"}));

    // The engine library is linked in as well, for the one question the host does not bind.
    auto* scene = &testing_support::TheScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->hasEntity("Hangar")) << "the scene file's scene manager is the current one";
    EXPECT_EQ(scene->getMovableObjects("Entity").size(), 3u) << "the two entities went into that scene";

    const std::string window = testing_support::WaitForWindow("OGRE Render Window", 5);
    ASSERT_FALSE(window.empty());
    // The private server has no window manager to hand the new window the keyboard.
    testing_support::Run("xdotool windowfocus --sync " + window);
    testing_support::Xdo("keydown a");
    constexpr int32_t kA = 30;
    EXPECT_TRUE(testing_support::WaitUntil([] {
        binding::Engine().CaptureInput();
        return binding::Engine().KeyDown(kA) == 1;
    })) << "the key never reached the engine";
    const Strings keys = LoadAndRun(*runner, "keys.lua");
    testing_support::Xdo("keyup a");
    EXPECT_EQ(runner->Glue().Engine().ErrorText(), "");
    EXPECT_EQ(keys, (Strings{"A=1", "Escape=0"}));
}

}  // namespace
