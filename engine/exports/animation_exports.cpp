// Exports of node and entity animations, compositors and particle systems.
#include <OgreAnimationState.h>
#include <OgreEntity.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreSceneNode.h>

#include "engine/content/animation/compositors.h"
#include "engine/content/animation/entity_animations.h"
#include "engine/content/animation/node_animations.h"
#include "engine/content/particles/particle_systems.h"
#include "engine/core/engine_state.h"
#include "engine/exports/boundary.h"
#include "engine/exports/object_refs.h"
#include "quillon.h"

using exports::Guarded;
using exports::HandleOf;
using exports::Require;

namespace {

Ogre::ParticleSystem& SystemOf(EngineHandle particleSystem) {
    return Require<Ogre::ParticleSystem>(particleSystem, "particle system");
}

Ogre::AnimationState& StateOf(EngineHandle animationState) {
    return Require<Ogre::AnimationState>(animationState, "animation state");
}

}  // namespace

EngineHandle CreateParticleSystem(const char* name, const char* templateName) {
    return Guarded("CreateParticleSystem",
                   [=] { return HandleOf(&content::CreateParticleSystem(name, templateName)); });
}

void AttachParticleSystem(EngineHandle node, EngineHandle particleSystem) {
    Guarded("AttachParticleSystem", [=] {
        content::AttachParticleSystem(Require<Ogre::SceneNode>(node, "node"), SystemOf(particleSystem));
    });
}

int32_t CountEmitters(EngineHandle particleSystem) {
    return Guarded("CountEmitters", [=] { return content::CountEmitters(SystemOf(particleSystem)); });
}

EngineHandle GetEmitter(EngineHandle particleSystem, int32_t index) {
    return Guarded("GetEmitter", [=] { return HandleOf(&content::EmitterAt(SystemOf(particleSystem), index)); });
}

void EmitterState(EngineHandle emitter, int32_t enabled) {
    Guarded("EmitterState", [=] {
        content::SetEmitterEnabled(Require<Ogre::ParticleEmitter>(emitter, "emitter"), enabled != 0);
    });
}

void UpdateAnims(float time) {
    Guarded("UpdateAnims", [=] { content::ApplyAnimations(core::RequireSceneManager(), time); });
}

EngineHandle GetAnimationState(EngineHandle entity, const char* animationName) {
    return Guarded("GetAnimationState", [=] {
        return HandleOf(&content::EntityAnimationState(Require<Ogre::Entity>(entity, "entity"), animationName));
    });
}

void AnimationEnable(EngineHandle animationState, int32_t enabled) {
    Guarded("AnimationEnable", [=] { content::EnableAnimation(StateOf(animationState), enabled != 0); });
}

void AnimationLoop(EngineHandle animationState, int32_t loop) {
    Guarded("AnimationLoop", [=] { content::LoopAnimation(StateOf(animationState), loop != 0); });
}

void AnimationTime(EngineHandle animationState, float step) {
    Guarded("AnimationTime", [=] { content::AdvanceAnimation(StateOf(animationState), step); });
}

void ApplyCompositor(const char* compositorName) {
    Guarded("ApplyCompositor", [=] { content::ApplyCompositor(compositorName); });
}

void EnableCompositor(const char* compositorName, int32_t enabled) {
    Guarded("EnableCompositor", [=] { content::EnableCompositor(compositorName, enabled != 0); });
}
