// Point lights of the current scene.
#pragma once

#include <OgreColourValue.h>
#include <OgreVector.h>

namespace Ogre {
class Light;
}

namespace core {

Ogre::Light* CreateOmniLight(const char* name);

// Relative to the light's node when it is attached to one.
void PositionLight(Ogre::Light& light, const Ogre::Vector3& position);
void SetLightDiffuse(Ogre::Light& light, const Ogre::ColourValue& colour);
void SetLightSpecular(Ogre::Light& light, const Ogre::ColourValue& colour);

// Detaches the light from its node, if any, and destroys it.
void DestroyLight(Ogre::Light& light);

}  // namespace core
