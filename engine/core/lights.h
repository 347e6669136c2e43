// Point lights of the current scene.
#pragma once

#include <OgreVector.h>

namespace Ogre {
class Light;
}

namespace core {

Ogre::Light* CreateOmniLight(const char* name);

// Relative to the light's node when it is attached to one.
void PositionLight(Ogre::Light& light, const Ogre::Vector3& position);
// Colour parts from 0 to 1.
void SetLightDiffuse(Ogre::Light& light, float red, float green, float blue);
void SetLightSpecular(Ogre::Light& light, float red, float green, float blue);

// Detaches the light from its node, if any, and destroys it.
void DestroyLight(Ogre::Light& light);

}  // namespace core
