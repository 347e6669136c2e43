// Animation states of entities (skeletal or vertex animations of their meshes), played by the host.
#pragma once

namespace Ogre {
class AnimationState;
class Entity;
}  // namespace Ogre

namespace content {

// The entity's state of the named animation of its mesh; a run-time error when the mesh has none such.
Ogre::AnimationState& EntityAnimationState(Ogre::Entity& entity, const char* animationName);

void EnableAnimation(Ogre::AnimationState& state, bool enabled);
void LoopAnimation(Ogre::AnimationState& state, bool loop);

// Moves the time position on by `step` seconds: wrapped at the end while looping, else held there.
void AdvanceAnimation(Ogre::AnimationState& state, float step);

}  // namespace content
