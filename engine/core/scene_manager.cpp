// Scene managers: creation, the current one, and its ambient light and shadows.
#include "engine/core/scene_manager.h"

#include <OgreOverlaySystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include "engine/core/engine_state.h"

namespace core {

namespace {

constexpr const char* kGenericInstanceName = "GenericSMInstance";

bool MadeByTheEngine(Ogre::SceneManager* manager) {
    if (State().root == nullptr) return false;
    for (const auto& [name, known] : State().root->getSceneManagers()) {
        if (known == manager) return true;
    }
    return false;
}

// Overlays draw in every scene the window shows, so each scene manager gets the overlay system once:
// taken off first, which does nothing where it was not, so that a scene manager made where a dead one
// was gets it too.
void ShowOverlaysIn(Ogre::SceneManager* manager) {
    if (State().overlaySystem == nullptr || !MadeByTheEngine(manager)) return;
    manager->removeRenderQueueListener(State().overlaySystem);
    manager->addRenderQueueListener(State().overlaySystem);
}

// Texture shadows go to the lights nearest the camera, but the engine sorts the lights in view only
// when they change: a scene switched to texture shadows after drawing without them would give its
// shadow texture to whichever light came first, often one whose shadows fall out of sight. A record
// of the lights last in view that matches no light makes the next frame find and sort them again;
// an empty record would not do, since it matches a view without lights, and the engine would keep
// the list of the last view, whose lights may be gone.
struct LightsInView : Ogre::SceneManager {
    static void Forget(Ogre::SceneManager& scene) {
        (scene.*&LightsInView::mCachedLightInfos).assign(1, LightInfo{});
    }
};

}  // namespace

void CreateGenericSceneManager() {
    MakeCurrent(RequireRoot().createSceneManager(Ogre::ST_GENERIC, kGenericInstanceName));
}

void MakeCurrent(Ogre::SceneManager* manager) {
    State().sceneManager = manager;
    ShowOverlaysIn(manager);
}

void EnsureCurrentSceneManager() {
    if (State().sceneManager != nullptr) return;
    Ogre::Root& root = RequireRoot();
    if (root.hasSceneManager(kGenericInstanceName)) {
        MakeCurrent(root.getSceneManager(kGenericInstanceName));
    } else {
        CreateGenericSceneManager();
    }
}

void ClearCurrentScene() {
    RequireSceneManager().clearScene();
}

void SetAmbientLight(float red, float green, float blue) {
    RequireSceneManager().setAmbientLight(Ogre::ColourValue(red, green, blue, 1.0f));
}

int ShadowTechniqueFor(int shadowType) {
    switch (shadowType) {
        case 1: return Ogre::SHADOWTYPE_TEXTURE_MODULATIVE;
        case 2: return Ogre::SHADOWTYPE_STENCIL_MODULATIVE;
        case 3: return Ogre::SHADOWTYPE_STENCIL_ADDITIVE;
        default: return shadowType;
    }
}

void SetShadowType(int shadowType) {
    Ogre::SceneManager& scene = RequireSceneManager();
    scene.setShadowTechnique(static_cast<Ogre::ShadowTechnique>(ShadowTechniqueFor(shadowType)));
    LightsInView::Forget(scene);
}

}  // namespace core
