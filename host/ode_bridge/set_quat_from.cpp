// Node orientation from an ODE quaternion.
#include "host/ode_bridge/set_quat_from.h"

namespace host {

void SetQuatFrom(Node& node, const OdeQuaternion& orientation) {
    node.SetQuatDirect(orientation.w, orientation.x, orientation.y, orientation.z);
}

}  // namespace host
