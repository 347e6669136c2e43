// LoadScene: one OSMScene per call, whose scene manager becomes the current one.
#include "engine/content/scene_file/load_scene.h"

#include "engine/content/scene_file/osm_scene.h"
#include "engine/content/scene_file/scene_callbacks.h"
#include "engine/core/engine_state.h"
#include "engine/core/scene_manager.h"
#include "engine/core/text_arguments.h"
#include "platform/runtime_error.h"

namespace content {

void LoadScene(const char* fileName) {
    const std::string name = core::RequireText(fileName, "scene file name");
    core::RequireRoot();  // the loader reads through the engine's resource system and log
    OSMScene scene;
    OSMSceneCallbacks callbacks;
    try {
        scene.initialise(name.c_str(), &callbacks);
    } catch (const SceneLoaderError& error) {
        throw platform::RuntimeError("engine exception " + std::to_string(error.Code()) + ": " +
                                     error.getDescription() + " (source " + error.getSource() + ")");
    }
    scene.buildScene();
    core::MakeCurrent(scene.getSceneManager());
}

}  // namespace content
