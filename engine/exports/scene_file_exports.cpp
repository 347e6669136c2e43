// Export of scene files.
#include "engine/content/scene_file/load_scene.h"
#include "engine/exports/door.h"
#include "quillon.h"

void LoadScene(const char* fileName) {
    exports::Guarded(__func__, [=] { content::LoadScene(fileName); });
}
