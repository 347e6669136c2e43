// Particle systems of the current scene made from particle templates, and switching their emitters.
#pragma once

#include <cstdint>

namespace Ogre {
class ParticleEmitter;
class ParticleSystem;
class SceneNode;
}  // namespace Ogre

namespace content {

// A particle system of the current scene from the named template (a particle script); a run-time error
// when the template does not exist or the name is taken.
Ogre::ParticleSystem& CreateParticleSystem(const char* name, const char* templateName);

void AttachParticleSystem(Ogre::SceneNode& node, Ogre::ParticleSystem& system);

std::int32_t CountEmitters(const Ogre::ParticleSystem& system);

// The emitter at the low 16 bits of `index`, counting from 0; a run-time error at or past the count.
Ogre::ParticleEmitter& EmitterAt(const Ogre::ParticleSystem& system, std::int32_t index);

void SetEmitterEnabled(Ogre::ParticleEmitter& emitter, bool enabled);

}  // namespace content
