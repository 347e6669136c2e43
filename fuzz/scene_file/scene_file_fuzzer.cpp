// libFuzzer target: any bytes as a scene file, read and built by the engine's scene file loader on an
// engine without a window. The loader must build its scene, skip what fails or refuse the file with
// the engine's exception, never touch memory it does not own.
#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/content/scene_file/osm_scene.h"
#include "engine/content/scene_file/scene_callbacks.h"
#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/headless_engine.h"
#include "platform/runtime_error.h"

namespace {

constexpr const char* kSceneName = "fuzz.osm";

const fuzz_support::ScratchFile& SceneFile() {
    static const fuzz_support::ScratchFile file(kSceneName);
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::HeadlessRoot();
    // The loader opens scene files as resources, so the scratch file's folder is a resource location.
    const std::string& path = SceneFile().Hold(nullptr, 0);
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(path.substr(0, path.rfind('/')), "FileSystem");
    groups.initialiseAllResourceGroups();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SceneFile().Hold(data, size);
    content::OSMScene scene;
    content::OSMSceneCallbacks callbacks;
    try {
        scene.initialise(kSceneName, &callbacks);
        scene.buildScene();
    } catch (const Ogre::Exception&) {
        // An empty or unreadable file is refused with the engine's exception, as LoadScene reports it.
    } catch (const platform::RuntimeError&) {
        // So is a file whose scene cannot start at all.
    }
    // Each input builds into a scene manager of its own; dropping it keeps the run from growing.
    if (Ogre::SceneManager* built = scene.getSceneManager()) fuzz_support::HeadlessRoot().destroySceneManager(built);
    return 0;
}
