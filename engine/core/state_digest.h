// The part of a frame's state digest that the scenes hold: every node's place in the world.
#pragma once

#include "recording/digest.h"

namespace core {

// Every scene manager's node tree, from its root down in the order of the children: each node's
// world position, orientation and scale.
void DigestScenes(recording::Digest& digest);

}  // namespace core
