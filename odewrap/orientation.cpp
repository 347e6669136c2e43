// Euler angles and axis-angle pairs over ODE's rotation matrices and quaternions.
#include "odewrap/orientation.h"

#include <algorithm>
#include <cmath>

namespace odewrap {

namespace {

// ODE's 3x3 matrices are stored as rows of four.
dReal& At(dMatrix3 matrix, int row, int column) { return matrix[row * 4 + column]; }
dReal At(const dReal* matrix, int row, int column) { return matrix[row * 4 + column]; }

}  // namespace

void MatrixFromEuler(dMatrix3 rotation, const EulerAngles& angles) {
    const dReal sp = std::sin(angles.pitch), cp = std::cos(angles.pitch);
    const dReal sy = std::sin(angles.yaw), cy = std::cos(angles.yaw);
    const dReal sr = std::sin(angles.roll), cr = std::cos(angles.roll);
    At(rotation, 0, 0) = cr * cy;
    At(rotation, 0, 1) = cr * sy * sp - sr * cp;
    At(rotation, 0, 2) = cr * sy * cp + sr * sp;
    At(rotation, 1, 0) = sr * cy;
    At(rotation, 1, 1) = sr * sy * sp + cr * cp;
    At(rotation, 1, 2) = sr * sy * cp - cr * sp;
    At(rotation, 2, 0) = -sy;
    At(rotation, 2, 1) = cy * sp;
    At(rotation, 2, 2) = cy * cp;
    for (int row = 0; row < 3; ++row) At(rotation, row, 3) = 0;
}

EulerAngles EulerFromMatrix(const dReal* rotation) {
    EulerAngles angles;
    const dReal sinYaw = std::clamp<dReal>(-At(rotation, 2, 0), -1, 1);
    angles.yaw = std::asin(sinYaw);
    if (std::abs(sinYaw) < 1 - 1e-9) {
        angles.pitch = std::atan2(At(rotation, 2, 1), At(rotation, 2, 2));
        angles.roll = std::atan2(At(rotation, 1, 0), At(rotation, 0, 0));
    } else {
        // Yaw at a right angle leaves pitch and roll about the same axis: all of it goes to roll.
        angles.roll = std::atan2(-At(rotation, 0, 1), At(rotation, 1, 1));
    }
    return angles;
}

AxisAngle AxisAngleFromQuaternion(const dReal* wxyz) {
    const dReal w = std::clamp<dReal>(wxyz[0], -1, 1);
    const dReal sinHalf = std::sqrt(1 - w * w);
    if (sinHalf < 1e-9) return {};
    return {wxyz[1] / sinHalf, wxyz[2] / sinHalf, wxyz[3] / sinHalf, 2 * std::acos(w)};
}

}  // namespace odewrap
