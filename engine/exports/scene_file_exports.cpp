// Export of scene files.
#include "engine/content/scene_file/load_scene.h"
#include "engine/exports/door.h"
#include "quillon.h"

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

void LoadScene(const char* fileName) {
    exports::Guarded(__func__, [=] { content::LoadScene(fileName); });
}

}  // namespace exported
