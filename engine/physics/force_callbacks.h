// The two force callbacks a body can have: plain gravity, or gravity followed by its queued commands.
#pragma once

#include <OgreVector.h>

namespace physics {

struct Body;

// The world's down is -Y.
inline const Ogre::Vector3 kGravity(0.0f, -9.8f, 0.0f);

// Adds mass x gravity.
void GravityCallback(Body& body);
// Adds mass x gravity, then applies the body's queued force commands, newest first.
void QueueCallback(Body& body);

}  // namespace physics
