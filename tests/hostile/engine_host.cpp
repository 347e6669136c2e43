// The hostile host on libQuillon.so: which parameter wants which kind of engine object, which exports
// hand objects out or destroy them, and the engine start-up that a round makes after its first calls.
// It runs under its own X server, in a working folder of its own, like the engine tests.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "quillon.h"
#include "tests/hostile/hostile.h"
#include "tests/support/private_display.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"
#include "tests/support/x11_driver.h"

namespace {

using hostile::Kind;

enum : Kind {
    kSceneManager,
    kNode,
    kEntity,
    kLight,
    kCamera,
    kParticleSystem,
    kEmitter,
    kAnimationState,
    kBody,
    kCollision,
    kMaterial,
    kMaterialPair,
    kContact,
    kGeometry,
    kGuiEvent,
    kGuiWindow,
};

Kind WantedBy(std::string_view parameter) {
    if (parameter == "sceneManager") return kSceneManager;
    if (parameter == "node" || parameter == "parentNode") return kNode;
    if (parameter == "entity" || parameter == "object") return kEntity;
    if (parameter == "light") return kLight;
    if (parameter == "camera") return kCamera;
    if (parameter == "particleSystem") return kParticleSystem;
    if (parameter == "emitter") return kEmitter;
    if (parameter == "animationState") return kAnimationState;
    if (parameter == "body") return kBody;
    if (parameter == "collision") return kCollision;
    if (parameter == "material" || parameter == "first" || parameter == "second") return kMaterial;
    if (parameter == "pair") return kMaterialPair;
    if (parameter == "contact") return kContact;
    if (parameter == "geometry") return kGeometry;
    if (parameter == "event") return kGuiEvent;
    if (parameter == "parent") return kGuiWindow;
    return hostile::kAnyValue;
}

Kind MadeBy(std::string_view name) {
    if (name == "GetManager") return kSceneManager;
    if (name == "CreateSceneNode" || name == "NodeAddChild") return kNode;
    if (name == "CreateEntity") return kEntity;
    if (name == "CreateOmniLight") return kLight;
    if (name == "InitCamera") return kCamera;
    if (name == "CreateParticleSystem") return kParticleSystem;
    if (name == "GetEmitter") return kEmitter;
    if (name == "GetAnimationState") return kAnimationState;
    if (name == "CreateBody" || name == "CollisionBody" || name == "PickedBody") return kBody;
    if (name.starts_with("Collision") && name != "CollisionGet") return kCollision;
    if (name == "CreateMaterial") return kMaterial;
    if (name == "CreateMaterialPair") return kMaterialPair;
    if (name == "CollisionGet") return kContact;
    if (name == "BuildGeo") return kGeometry;
    if (name == "NextEvent") return kGuiEvent;
    if (name == "GuiRoot" || name == "MakeWindow" || name == "CreateButton" || name == "EventId") return kGuiWindow;
    return hostile::kAnyValue;
}

// Screenshots go inside the process's temporary folder, never where a drawn path would put them: a
// drawn name (its slashes made underscores, so that it stays one name, ".." at most naming the folder
// above) in the folder itself, in folders that exist or not, or no name at all (the path of a folder);
// null now and then.
const std::filesystem::path& ScreenshotFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path made = testing_support::ProcessTempFolder() / "shots";
        std::filesystem::create_directories(made / "made" / "deeper");
        return made;
    }();
    return folder;
}

const char* ScreenshotPath(hostile::Session& session) {
    const char* drawn = session.Text();
    if (drawn == nullptr) return nullptr;
    std::string name = drawn;
    std::replace(name.begin(), name.end(), '/', '_');
    static const std::vector<std::string> kFolders = {"", "made/", "made/deeper/", "missing/", "made/missing/", "made/./"};
    const std::string& folder = session.OneOf(kFolders);
    if (session.Chance(10)) name.clear();
    return session.Keep((ScreenshotFolder() / folder).string() + name);
}

hostile::Export& Named(std::vector<hostile::Export>& exports, std::string_view name) {
    for (hostile::Export& exported : exports) {
        if (exported.name == name) return exported;
    }
    throw std::logic_error(std::string(name) + " is not in the list");
}

// Each round starts the engine with a scene, a camera, physics and the GUI after its first calls, in
// the process that runs the round, so that most calls reach more than "the engine is not started".
void StartEngine() {
    HMODULE library = LoadLibraryA("Quillon");
    auto find = [&](const char* name) { return GetProcAddress(library, name); };
    {
        testing_support::DialogAnswerer answer(testing_support::DialogButton::Accept);
        if (reinterpret_cast<int32_t (*)()>(find("_InitOgre@0"))() != 1) {
            throw std::runtime_error("the engine did not start (see Ogre.log)");
        }
    }
    reinterpret_cast<void (*)()>(find("_CreateSceneMan@0"))();
    const EngineHandle camera = reinterpret_cast<EngineHandle (*)()>(find("_InitCamera@0"))();
    reinterpret_cast<int32_t (*)(EngineHandle)>(find("_InitPhysics@4"))(camera);
    reinterpret_cast<int32_t (*)(EngineHandle)>(find("_InitGui@4"))(camera);
}

std::vector<hostile::Export> Exports() {
    std::vector<hostile::Export> exports;
#define QUILLON_EXPORT(Result, Name, Parameters) exports.push_back(hostile::Describe<Result Parameters>(#Name, #Parameters));
#include "quillon.h"

    for (hostile::Export& exported : exports) {
        for (hostile::Parameter& parameter : exported.parameters) parameter.kind = WantedBy(parameter.name);
        exported.makes = MadeBy(exported.name);
        exported.destroysFirst = exported.name == "DestroyEntity" || exported.name == "DestroyLight" ||
                                 exported.name == "DestroyCamera";
    }

    // Each start of physics adds a world and a frame listener for good; a few a run are enough.
    hostile::Export& initPhysics = Named(exports, "InitPhysics");
    initPhysics.call = [call = initPhysics.call](hostile::Session& session, const hostile::Export& self,
                                                 FARPROC address) {
        return session.Chance(5) ? call(session, self, address) : hostile::Handle{0};
    };
    Named(exports, "SaveScreenshot").call = [](hostile::Session& session, const hostile::Export& self,
                                              FARPROC address) {
        return hostile::CallWith<int32_t>(session, self, address, std::tuple{ScreenshotPath(session)});
    };
    return exports;
}

}  // namespace

int main(int argc, char** argv) {
    // Shared by every round's process: one X server, one folder with the configuration and media.
    testing_support::PrivateDisplay display;
    testing_support::WorkingFolder folder;
    hostile::Profile profile{"Quillon",
                             {"scene manager", "node", "entity", "light", "camera", "particle system", "emitter",
                              "animation state", "body", "collision shape", "material", "material pair",
                              "contact record", "geometry record", "GUI event", "GUI window"},
                             Exports(),
                             {"n1", "n2", "Box", "Light", "PlayerCam", "__OgreNewt__Debugger__", "box.mesh",
                              "Quillon/Red", "Quillon/TwoJets", "sample.osm", "Sheet", "GenericSMInstance",
                              "shot.png", "Wave"}};
    profile.start = StartEngine;
    // It would wait for a person at the configuration dialog.
    profile.notBeforeStart = {"InitOgre"};
    // The round's working folder goes with its process; the output folder it copies holds the same
    // configuration and media.
    profile.replayFolder = testing_support::OutputFolder();
    ScreenshotFolder();
    return hostile::Main(argc, argv, std::move(profile));
}
