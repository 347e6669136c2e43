// Exports of node and entity animations, compositors and particle systems.
#include <OgreEntity.h>
#include <OgreParticleSystem.h>

#include "engine/content/animation/compositors.h"
#include "engine/content/animation/entity_animations.h"
#include "engine/content/animation/node_animations.h"
#include "engine/content/particles/particle_systems.h"
#include "engine/core/engine_state.h"
#include "engine/exports/door.h"
#include "engine/exports/live_objects.h"
#include "engine/exports/numbers.h"
#include "quillon.h"

using exports::AnimationStateOf;
using exports::Finite;
using exports::GiveOut;
using exports::Guarded;
using exports::ParticleSystemOf;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

// Gives the new system out through its movable-object death listener, so its handle is dropped
// when the engine destroys it.
EngineHandle CreateParticleSystem(const char* name, const char* templateName) {
    return Guarded(__func__, [=] { return GiveOut(&content::CreateParticleSystem(name, templateName)); });
}

// Both handles are checked by kind before the attach. A wrong handle raises, and Guarded reports
// the error and returns.
void AttachParticleSystem(EngineHandle node, EngineHandle particleSystem) {
    Guarded(__func__, [=] {
        content::AttachParticleSystem(exports::NodeOf(node), ParticleSystemOf(particleSystem));
    });
}

// A bad handle answers 0, the zero of int32_t, the same as a system with no emitters.
int32_t CountEmitters(EngineHandle particleSystem) {
    return Guarded(__func__, [=] { return content::CountEmitters(ParticleSystemOf(particleSystem)); });
}

// The emitter is recorded as a dependent of its system, so forgetting the system also forgets the
// emitter's handle.
EngineHandle GetEmitter(EngineHandle particleSystem, int32_t index) {
    return Guarded(__func__, [=] {
        Ogre::ParticleSystem& system = ParticleSystemOf(particleSystem);
        return GiveOut(&content::EmitterAt(system, index), system);
    });
}

// Any nonzero value enables the emitter; only 0 disables it.
void EmitterState(EngineHandle emitter, int32_t enabled) {
    Guarded(__func__, [=] { content::SetEmitterEnabled(exports::EmitterOf(emitter), enabled != 0); });
}

// Needs a current scene manager. The time passes through Finite under the name "time" before any
// animation is applied.
void UpdateAnims(float time) {
    Guarded(__func__, [=] { content::ApplyAnimations(core::RequireSceneManager(), Finite("time", time)); });
}

// The state is recorded as a dependent of its entity, so the entity's death also removes the
// state's handle. Failure answers 0.
EngineHandle GetAnimationState(EngineHandle entity, const char* animationName) {
    return Guarded(__func__, [=] {
        Ogre::Entity& owner = exports::EntityOf(entity);
        return GiveOut(&content::EntityAnimationState(owner, animationName), owner);
    });
}

// Nonzero means enabled; AnimationLoop reads its flag the same way.
void AnimationEnable(EngineHandle animationState, int32_t enabled) {
    Guarded(__func__, [=] { content::EnableAnimation(AnimationStateOf(animationState), enabled != 0); });
}

void AnimationLoop(EngineHandle animationState, int32_t loop) {
    Guarded(__func__, [=] { content::LoopAnimation(AnimationStateOf(animationState), loop != 0); });
}

// Advances a single state by step, which is checked through Finite as UpdateAnims checks its time.
void AnimationTime(EngineHandle animationState, float step) {
    Guarded(__func__, [=] { content::AdvanceAnimation(AnimationStateOf(animationState), Finite("step", step)); });
}

// Compositors are named by string and take no handle lookup here.
void ApplyCompositor(const char* compositorName) {
    Guarded(__func__, [=] { content::ApplyCompositor(compositorName); });
}

void EnableCompositor(const char* compositorName, int32_t enabled) {
    Guarded(__func__, [=] { content::EnableCompositor(compositorName, enabled != 0); });
}

}  // namespace exported
