// Choosing and applying the scene's fog.
#include "engine/core/fog.h"

#include <OgreSceneManager.h>

#include "engine/core/engine_state.h"

namespace core {

FogSettings FogFor(float red, float green, float blue, float density, float linearStart, float linearEnd) {
    FogSettings fog;
    fog.colour = Ogre::ColourValue(red, green, blue, 1.0f);
    fog.density = density;
    fog.linearStart = linearStart;
    fog.linearEnd = linearEnd;
    // Density takes precedence over the range. With density 0.01 and a range from 10 to 50 the
    // mode is FOG_EXP. With density 0 and a start and end of both 10 the mode stays FOG_NONE.
    if (density > 0.0f) {
        fog.mode = Ogre::FOG_EXP;
    } else if (linearEnd > linearStart) {
        fog.mode = Ogre::FOG_LINEAR;
    }
    return fog;
}

void SetFog(const FogSettings& fog) {
    // This throws when there is no current scene manager, and all five values are passed whatever
    // the mode is.
    RequireSceneManager().setFog(fog.mode, fog.colour, fog.density, fog.linearStart, fog.linearEnd);
}

}  // namespace core
