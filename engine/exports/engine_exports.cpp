// Exports of engine start-up, the render window and frame rendering.
#include "engine/core/camera.h"
#include "engine/core/engine_state.h"
#include "engine/core/frame.h"
#include "engine/core/scene_manager.h"
#include "engine/core/startup.h"
#include "engine/exports/boundary.h"
#include "engine/exports/handles.h"
#include "quillon.h"

using exports::Guarded;
using exports::GuardedOr;
using exports::HandleOf;

// These wrappers use the boundary's guard, whose ReportFailure only logs. A failure answers -1,
// the same value as a cancelled configuration dialog.
int32_t InitOgre(void) {
    return GuardedOr("InitOgre", -1, [] { return core::StartEngine(); });
}

void CreateSceneMan(void) {
    Guarded("CreateSceneMan", [] { core::CreateGenericSceneManager(); });
}

// Unguarded: it only converts the current manager's address, so a null manager gives handle 0.
EngineHandle GetManager(void) {
    return HandleOf(core::State().sceneManager);
}

// The handle is turned straight back into the manager's address, with no table lookup.
void SetManager(EngineHandle sceneManager) {
    Guarded("SetManager", [=] { core::MakeCurrent(exports::ObjectOf<Ogre::SceneManager>(sceneManager)); });
}

EngineHandle InitCamera(void) {
    return Guarded("InitCamera", [] { return HandleOf(core::CreatePlayerCamera()); });
}

// -1 on failure, otherwise whatever RenderFrame answers.
int32_t Render3D(void) {
    return GuardedOr("Render3D", -1, [] { return core::RenderFrame(); });
}

// Failure answers 0; DisplayHeight does the same.
int32_t DisplayWidth(void) {
    return Guarded("DisplayWidth", [] { return core::DisplayWidth(); });
}

int32_t DisplayHeight(void) {
    return Guarded("DisplayHeight", [] { return core::DisplayHeight(); });
}

void AmbientLight(float red, float green, float blue) {
    Guarded("AmbientLight", [=] { core::SetAmbientLight(red, green, blue); });
}

void SetShadowType(int32_t shadowType) {
    Guarded("SetShadowType", [=] { core::SetShadowType(shadowType); });
}

// 0 on failure, the zero of the result type.
int32_t SaveScreenshot(const char* fileName) {
    return Guarded("SaveScreenshot", [=] { return core::SaveScreenshot(fileName); });
}
