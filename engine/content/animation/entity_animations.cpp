// Entity animation states: the one kind of animation that a host plays step by step.
#include "engine/content/animation/entity_animations.h"

#include <OgreAnimationState.h>
#include <OgreEntity.h>

#include "engine/core/text_arguments.h"
#include "platform/runtime_error.h"

namespace content {

Ogre::AnimationState& EntityAnimationState(Ogre::Entity& entity, const char* animationName) {
    const std::string name = core::RequireText(animationName, "animation name");
    // Checking first turns an unknown name into a run-time error that names both the entity and
    // the animation.
    if (!entity.hasAnimationState(name)) {
        throw platform::RuntimeError("entity '" + entity.getName() + "' has no animation '" + name + "'");
    }
    return *entity.getAnimationState(name);
}

void EnableAnimation(Ogre::AnimationState& state, bool enabled) {
    state.setEnabled(enabled);
}

void LoopAnimation(Ogre::AnimationState& state, bool loop) {
    state.setLoop(loop);
}

// The step is added to the current time position; it is not an absolute time. Whether it wraps or
// holds at the end follows the loop setting from LoopAnimation.
void AdvanceAnimation(Ogre::AnimationState& state, float step) {
    state.addTime(step);
}

}  // namespace content
