// Turning a scene node to an ODE orientation.
#pragma once

#include "host/ode/ode_vectors.h"
#include "host/scene/node.h"

namespace host {

// Gives `node` the orientation `orientation` in one engine call; a free function rather than a Node
// member so that the scene objects need not know the ODE layer.
void SetQuatFrom(Node& node, const OdeQuaternion& orientation);

}  // namespace host
