// Point lights: creation, placing, colours and destruction.
#include "engine/core/lights.h"

#include <OgreLight.h>
#include <OgreSceneManager.h>

#include "engine/core/engine_state.h"
#include "engine/core/text_arguments.h"

namespace core {

Ogre::Light* CreateOmniLight(const char* name) {
    // The name goes through RequireText before the current scene's manager creates the light. The
    // type is then set to point, so the light shines in all directions from its position.
    Ogre::Light* light = RequireSceneManager().createLight(RequireText(name, "light name"));
    light->setType(Ogre::Light::LT_POINT);
    return light;
}

void PositionLight(Ogre::Light& light, const Ogre::Vector3& position) {
    light.setPosition(position);
}

void SetLightDiffuse(Ogre::Light& light, float red, float green, float blue) {
    light.setDiffuseColour(Ogre::ColourValue(red, green, blue));
}

void SetLightSpecular(Ogre::Light& light, float red, float green, float blue) {
    light.setSpecularColour(Ogre::ColourValue(red, green, blue));
}

void DestroyLight(Ogre::Light& light) {
    // The light is destroyed through the manager that created it, not the current one, and the
    // reference must not be used afterwards.
    light._getManager()->destroyLight(&light);
}

}  // namespace core
