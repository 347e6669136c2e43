// Exports of engine start-up (both steps), the render window and frame rendering.
#include "engine/core/camera.h"
#include "engine/core/engine_state.h"
#include "engine/core/frame.h"
#include "engine/core/scene_manager.h"
#include "engine/core/startup.h"
#include "engine/exports/door.h"
#include "engine/exports/live_objects.h"
#include "engine/exports/numbers.h"
#include "quillon.h"

using exports::GiveOut;
using exports::Guarded;
using exports::GuardedOr;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

int32_t InitOgre(void) {
    return GuardedOr(__func__, -1, [] { return core::StartEngine(); });
}

void InitOgre2(void) {
    Guarded(__func__, [] { core::EnsureCurrentSceneManager(); });
}

void CreateSceneMan(void) {
    Guarded(__func__, [] { core::CreateGenericSceneManager(); });
}

EngineHandle GetManager(void) {
    return Guarded(__func__, [] { return GiveOut(core::State().sceneManager); });
}

void SetManager(EngineHandle sceneManager) {
    Guarded(__func__, [=] { core::MakeCurrent(exports::SceneManagerOrNone(sceneManager)); });
}

EngineHandle InitCamera(void) {
    return Guarded(__func__, [] { return GiveOut(core::CreatePlayerCamera()); });
}

int32_t Render3D(void) {
    // A refused frame answers the neutral 0: -1 asks the host to stop, and a host obeys by quitting.
    return Guarded(__func__, [] { return core::RenderFrame(); });
}

int32_t DisplayWidth(void) {
    return Guarded(__func__, [] { return core::DisplayWidth(); });
}

int32_t DisplayHeight(void) {
    return Guarded(__func__, [] { return core::DisplayHeight(); });
}

void AmbientLight(float red, float green, float blue) {
    Guarded(__func__, [=] {
        exports::RequireFinite("colour", {red, green, blue});
        core::SetAmbientLight(red, green, blue);
    });
}

void SetShadowType(int32_t shadowType) {
    Guarded(__func__, [=] { core::SetShadowType(shadowType); });
}

int32_t SaveScreenshot(const char* fileName) {
    return Guarded(__func__, [=] { return core::SaveScreenshot(fileName); });
}

}  // namespace exported
