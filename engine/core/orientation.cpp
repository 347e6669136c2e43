// Degrees, Euler rotations, pitch/yaw/roll read-back and node turning.
#include "engine/core/orientation.h"

#include <OgreMath.h>
#include <OgreMatrix3.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>
#include <deque>

namespace core {

float ToRadians(float degrees) {
    // Multiplying by the engine's float constant keeps the result a float: 180 gives pi rounded to
    // a float.
    return degrees * Ogre::Math::fDeg2Rad;
}

float ToDegrees(float radians) {
    return radians * Ogre::Math::fRad2Deg;
}

Ogre::Quaternion EulerRotation(float first, float second, float third) {
    Ogre::Matrix3 rotation;
    // FromEulerAnglesXYZ builds Rx*Ry*Rz from its first, second and third arguments, so the second
    // angle goes to X and the first to Y.
    rotation.FromEulerAnglesXYZ(Ogre::Radian(ToRadians(second)), Ogre::Radian(ToRadians(first)),
                                Ogre::Radian(ToRadians(third)));
    Ogre::Quaternion orientation;
    orientation.FromRotationMatrix(rotation);
    return orientation;
}

RotationResult PitchYawRoll(const Ogre::Quaternion& q) {
    const float w = q.w, x = q.x, y = q.y, z = q.z;
    // X is read as pitch, Y as yaw and Z as roll. The identity (w 1, x 0, y 0, z 0) gives atan2(0,
    // 1), asin(0) and atan2(0, 1): 0, 0, 0.
    float pitch = std::atan2(2.0f * (y * z + w * x), w * w - x * x - y * y + z * z);
    // Clamped because rounding can push the product just past 1, where asin would return NaN.
    float yaw = std::asin(std::clamp(-2.0f * (x * z - w * y), -1.0f, 1.0f));
    float roll = std::atan2(2.0f * (x * y + w * z), w * w + x * x - y * y - z * z);
    return {ToDegrees(pitch), ToDegrees(yaw), ToDegrees(roll)};
}

Ogre::Quaternion WorldOrientation(const Ogre::Node& node) {
    Ogre::Quaternion orientation = node.getOrientation();
    // Each parent's orientation is multiplied on the left while the child inherits it. A node that
    // does not inherit stops the walk, so no ancestor above it counts.
    for (const Ogre::Node* child = &node; child->getParent() != nullptr && child->getInheritOrientation();
         child = child->getParent()) {
        orientation = child->getParent()->getOrientation() * orientation;
    }
    return orientation;
}

QuaternionRecord* NewQuaternionRecord(const Ogre::Quaternion& orientation) {
    // A deque never moves what it holds, so every address handed out stays valid.
    static std::deque<QuaternionRecord> records;
    // The components are stored in the order w, x, y, z, the same order QuaternionOf reads them
    // back.
    return &records.emplace_back(QuaternionRecord{orientation.w, orientation.x, orientation.y, orientation.z});
}

Ogre::Quaternion QuaternionOf(const QuaternionRecord& record) {
    return Ogre::Quaternion(record.w, record.x, record.y, record.z);
}

void PitchNode(Ogre::SceneNode& node, float degrees) {
    node.pitch(Ogre::Radian(ToRadians(degrees)));
}

void YawNode(Ogre::SceneNode& node, float degrees) {
    node.yaw(Ogre::Radian(ToRadians(degrees)));
}

void RollNode(Ogre::SceneNode& node, float degrees) {
    node.roll(Ogre::Radian(ToRadians(degrees)));
}

void RotateNodeLocal(Ogre::SceneNode& node, float first, float second, float third) {
    // Replaces rather than adds: two calls with the same angles leave the same orientation as one.
    node.setOrientation(EulerRotation(first, second, third));
}

void RotateNodeWorld(Ogre::SceneNode& node, float first, float second, float third) {
    // The tree's own cached world orientation can be a frame old; the one walked from the tree cannot.
    Ogre::Quaternion world = WorldOrientation(node);
    Ogre::Quaternion turn = EulerRotation(first, second, third);
    // Normalised so that rounding in the matrix conversion does not build up in the node's
    // orientation over repeated turns.
    turn.normalise();
    // The turn is conjugated by the world orientation and multiplied onto the right of the local
    // one. With no parent and the identity orientation, this reduces to identity * identity * turn
    // * identity, which is just the turn.
    node.setOrientation(node.getOrientation() * world.Inverse() * turn * world);
}

void SetNodeOrientation(Ogre::SceneNode& node, const Ogre::Quaternion& orientation) {
    node.setOrientation(orientation);
}

void FixNodeYawAxis(Ogre::SceneNode& node, bool fixed) {
    // World Y is the axis kept; it is passed whether the axis is being fixed or freed.
    node.setFixedYawAxis(fixed, Ogre::Vector3::UNIT_Y);
}

void TurnNodeTowards(Ogre::SceneNode& node, const Ogre::Vector3& worldPoint) {
    // The node's -Z is the facing direction. With a fixed yaw axis, the node turns about world Y
    // and stays upright.
    node.lookAt(worldPoint, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
}

void StoreNodeRotation(const Ogre::SceneNode& node) {
    // Reads the orientation relative to the parent, not WorldOrientation, and overwrites whatever
    // the rotation result held.
    LastRotation() = PitchYawRoll(node.getOrientation());
}

}  // namespace core
