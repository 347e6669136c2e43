// Particle systems and emitters, each export one call on the engine.
#include "engine/content/particles/particle_systems.h"

#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "engine/core/engine_state.h"
#include "engine/core/text_arguments.h"
#include "platform/runtime_error.h"

namespace content {

Ogre::ParticleSystem& CreateParticleSystem(const char* name, const char* templateName) {
    // Both names are checked before the current scene manager creates anything.
    return *core::RequireSceneManager().createParticleSystem(core::RequireText(name, "particle system name"),
                                                              core::RequireText(templateName, "particle template name"));
}

void AttachParticleSystem(Ogre::SceneNode& node, Ogre::ParticleSystem& system) {
    node.attachObject(&system);
}

std::int32_t CountEmitters(const Ogre::ParticleSystem& system) {
    // The engine's emitter count is returned as the host's 32-bit integer.
    return system.getNumEmitters();
}

Ogre::ParticleEmitter& EmitterAt(const Ogre::ParticleSystem& system, std::int32_t index) {
    // The cast keeps the low 16 bits. 65537 becomes 1, and -1 becomes 65535, which the check below
    // refuses unless the system has that many emitters.
    const auto position = static_cast<std::uint16_t>(index);
    // A system with no emitters refuses every index.
    if (position >= system.getNumEmitters()) {
        throw platform::RuntimeError("particle system '" + system.getName() + "' has no emitter " +
                                     std::to_string(position) + "; it has " +
                                     std::to_string(system.getNumEmitters()));
    }
    return *system.getEmitter(position);
}

void SetEmitterEnabled(Ogre::ParticleEmitter& emitter, bool enabled) {
    emitter.setEnabled(enabled);
}

}  // namespace content
