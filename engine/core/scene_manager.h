// The current scene manager and the scene-wide settings of ambient light and shadows.
#pragma once

#include <cstdint>

namespace Ogre {
class SceneManager;
}

namespace core {

// Creates the generic scene manager "GenericSMInstance" and makes it current.
void CreateGenericSceneManager();

// Makes `manager` current; the one it replaces is kept alive.
void MakeCurrent(Ogre::SceneManager* manager);

// When no scene manager is current, makes "GenericSMInstance" current, creating it if needed.
void EnsureCurrentSceneManager();

// Destroys every node, entity and light of the current scene; cameras stay.
void ClearCurrentScene();

void SetAmbientLight(float red, float green, float blue);

// 1, 2 and 3 are shorthands for the common techniques; any other value is the engine's own number.
int ShadowTechniqueFor(int shadowType);
void SetShadowType(int shadowType);

}  // namespace core
