// Fog of the current scene from six numbers: a colour, an exponential density, a linear range.
#pragma once

#include <OgreColourValue.h>
#include <OgreCommon.h>

namespace core {

struct FogSettings {
    Ogre::FogMode mode = Ogre::FOG_NONE;
    Ogre::ColourValue colour;
    float density = 0.0f;
    float linearStart = 0.0f;
    float linearEnd = 0.0f;
};

// A density above 0 gives exponential fog; otherwise an end beyond the start gives linear fog
// from start to end; otherwise no fog.
FogSettings FogFor(float red, float green, float blue, float density, float linearStart, float linearEnd);

void SetFog(const FogSettings& fog);

}  // namespace core
