// Euler angles and axis-angle pairs over ODE's rotation matrices and quaternions.
#pragma once

#include <ode/ode.h>

namespace odewrap {

// Pitch about X, yaw about Y, roll about Z, in radians: the turn Rz(roll) * Ry(yaw) * Rx(pitch).
struct EulerAngles {
    dReal pitch = 0, yaw = 0, roll = 0;
};

void MatrixFromEuler(dMatrix3 rotation, const EulerAngles& angles);
EulerAngles EulerFromMatrix(const dReal* rotation);

struct AxisAngle {
    dReal x = 0, y = 0, z = 0, angle = 0;
};

// The unturned orientation gives a zero axis and angle 0, which odeBodySetAxisAngle takes back.
AxisAngle AxisAngleFromQuaternion(const dReal* wxyz);

}  // namespace odewrap
