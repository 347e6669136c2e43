// Export of scene files.
#include "engine/content/scene_file/load_scene.h"
#include "engine/exports/boundary.h"
#include "quillon.h"

void LoadScene(const char* fileName) {
    exports::Guarded("LoadScene", [=] { content::LoadScene(fileName); });
}
