// A jointed figure: a skeleton with a looping walk, and a body of boxes, cylinders and spheres that
// each follow one bone of it.
#include "tools/meshgen/figure.h"

#include <OgreAnimation.h>
#include <OgreAnimationTrack.h>
#include <OgreBone.h>
#include <OgreKeyFrame.h>
#include <OgreSkeletonManager.h>
#include <OgreVertexBoneAssignment.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/meshgen/mesh_building.h"

namespace meshgen {

namespace {

constexpr float kPi = static_cast<float>(M_PI);

enum BoneHandle : unsigned short {
    kHips, kSpine, kHead, kLeftArm, kRightArm, kLeftThigh, kRightThigh, kLeftShin, kRightShin, kBoneCount
};

struct BoneLayout {
    const char* name;
    BoneHandle parent;  // the hips, the root, name themselves
    Ogre::Vector3 position;  // the joint, relative to the parent's joint
};

// The figure stands on y = 0 facing +Z, about 1.8 units tall; its left side is +X.
const std::array<BoneLayout, kBoneCount> kBones = {{
    {"Hips", kHips, {0, 0.95f, 0}},
    {"Spine", kHips, {0, 0.1f, 0}},
    {"Head", kSpine, {0, 0.5f, 0}},
    {"LeftArm", kSpine, {0.27f, 0.42f, 0}},
    {"RightArm", kSpine, {-0.27f, 0.42f, 0}},
    {"LeftThigh", kHips, {0.11f, -0.05f, 0}},
    {"RightThigh", kHips, {-0.11f, -0.05f, 0}},
    {"LeftShin", kLeftThigh, {0, -0.44f, 0}},
    {"RightShin", kRightThigh, {0, -0.44f, 0}},
}};

// One surface of the body: the parts of every bone that share a material.
struct Surface {
    const char* material;
    Shape shape;
    std::vector<unsigned short> bones;  // one per vertex
};

void AddPart(Surface& surface, const Shape& part, BoneHandle bone) {
    Append(surface.shape, part);
    surface.bones.resize(surface.shape.vertices.size(), bone);
}

Shape Box(const Ogre::Vector3& centre, const Ogre::Vector3& size) {
    Ogre::Matrix3 scale = Ogre::Matrix3::ZERO;
    scale[0][0] = size.x;
    scale[1][1] = size.y;
    scale[2][2] = size.z;
    return Transformed(UnitCube(), scale, centre);
}

// An upright limb from `top` down to `top.y - length`.
Shape Limb(const Ogre::Vector3& top, float radius, float length) {
    Ogre::Matrix3 upright;
    Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Z).ToRotationMatrix(upright);
    return Transformed(Cylinder(radius, length, 12), upright, top - Ogre::Vector3(0, length / 2, 0));
}

Shape Ball(const Ogre::Vector3& centre, float radius) {
    return Transformed(Sphere(radius, 16, 8), Ogre::Matrix3::IDENTITY, centre);
}

std::array<Ogre::Vector3, kBoneCount> JointsInModelSpace() {
    std::array<Ogre::Vector3, kBoneCount> joints{};
    for (unsigned short bone = 0; bone < kBoneCount; ++bone) {
        const BoneLayout& layout = kBones[bone];
        joints[bone] = layout.position + (bone == kHips ? Ogre::Vector3::ZERO : joints[layout.parent]);
    }
    return joints;
}

std::vector<Surface> Body() {
    const auto joints = JointsInModelSpace();
    Surface shirt{"Quillon/Figure/Shirt", {}, {}}, trousers{"Quillon/Figure/Trousers", {}, {}};
    Surface skin{"Quillon/Figure/Skin", {}, {}}, shoes{"Quillon/Figure/Shoes", {}, {}};
    AddPart(trousers, Box(joints[kHips], {0.36f, 0.18f, 0.22f}), kHips);
    AddPart(shirt, Box(joints[kSpine] + Ogre::Vector3(0, 0.24f, 0), {0.44f, 0.5f, 0.24f}), kSpine);
    AddPart(skin, Limb(joints[kHead] + Ogre::Vector3(0, 0.06f, 0), 0.05f, 0.08f), kHead);
    AddPart(skin, Ball(joints[kHead] + Ogre::Vector3(0, 0.16f, 0), 0.14f), kHead);
    // A nose shows which way the figure faces.
    AddPart(skin, Box(joints[kHead] + Ogre::Vector3(0, 0.15f, 0.14f), {0.04f, 0.05f, 0.06f}), kHead);
    for (BoneHandle arm : {kLeftArm, kRightArm}) {
        AddPart(shirt, Limb(joints[arm], 0.055f, 0.58f), arm);
        AddPart(skin, Ball(joints[arm] - Ogre::Vector3(0, 0.62f, 0), 0.065f), arm);
    }
    for (BoneHandle thigh : {kLeftThigh, kRightThigh}) AddPart(trousers, Limb(joints[thigh], 0.075f, 0.46f), thigh);
    for (BoneHandle shin : {kLeftShin, kRightShin}) {
        AddPart(trousers, Limb(joints[shin], 0.065f, 0.42f), shin);
        AddPart(shoes, Box(Ogre::Vector3(joints[shin].x, 0.04f, 0.05f), {0.12f, 0.08f, 0.26f}), shin);
    }
    return {shirt, trousers, skin, shoes};
}

Ogre::SkeletonPtr Skeleton() {
    Ogre::SkeletonPtr skeleton =
        Ogre::SkeletonManager::getSingleton().create("figure.skeleton", Ogre::RGN_DEFAULT, true);
    for (unsigned short handle = 0; handle < kBoneCount; ++handle) {
        const BoneLayout& layout = kBones[handle];
        Ogre::Bone* bone = skeleton->createBone(layout.name, handle);
        if (handle != kHips) skeleton->getBone(layout.parent)->addChild(bone);
        bone->setPosition(layout.position);
    }
    skeleton->setBindingPose();
    return skeleton;
}

// Each bone's turn (degrees about an axis) and the hips' drop at a phase of the stride, where the
// left leg is furthest forward at a quarter turn. Turns about X that are negative swing a limb forward.
struct Pose {
    float leftThigh, rightThigh, leftKnee, rightKnee, leftArm, rightArm, twist, drop;
};

Pose PoseAt(float phase) {
    const float swing = std::sin(phase);
    // A knee bends while its leg swings forward, most as it passes under the hips.
    auto knee = [](float legPhase) { return 50.0f * std::pow(std::max(0.0f, std::cos(legPhase)), 2.0f); };
    return {-28 * swing, 28 * swing, knee(phase), knee(phase + kPi), 22 * swing, -22 * swing, 6 * swing,
            0.06f * swing * swing};
}

// "Walk": one stride of two steps in place; the last key repeats the first so that it loops cleanly.
void AddWalk(Ogre::Skeleton& skeleton) {
    constexpr float kLength = 2.0f;
    constexpr int kKeys = 16;
    Ogre::Animation* walk = skeleton.createAnimation("Walk", kLength);
    std::array<Ogre::NodeAnimationTrack*, kBoneCount> tracks{};
    for (unsigned short bone = 0; bone < kBoneCount; ++bone)
        tracks[bone] = walk->createNodeTrack(bone, skeleton.getBone(bone));
    for (int key = 0; key <= kKeys; ++key) {
        const Pose pose = PoseAt(2 * kPi * static_cast<float>(key % kKeys) / kKeys);
        const float time = kLength * static_cast<float>(key) / kKeys;
        auto turn = [&](BoneHandle bone, float degrees, const Ogre::Vector3& axis) {
            tracks[bone]->createNodeKeyFrame(time)->setRotation(Ogre::Quaternion(Ogre::Degree(degrees), axis));
        };
        tracks[kHips]->createNodeKeyFrame(time)->setTranslate(Ogre::Vector3(0, -pose.drop, 0));
        turn(kSpine, pose.twist, Ogre::Vector3::UNIT_Y);
        turn(kHead, -pose.twist, Ogre::Vector3::UNIT_Y);
        turn(kLeftArm, pose.leftArm, Ogre::Vector3::UNIT_X);
        turn(kRightArm, pose.rightArm, Ogre::Vector3::UNIT_X);
        turn(kLeftThigh, pose.leftThigh, Ogre::Vector3::UNIT_X);
        turn(kRightThigh, pose.rightThigh, Ogre::Vector3::UNIT_X);
        turn(kLeftShin, pose.leftKnee, Ogre::Vector3::UNIT_X);
        turn(kRightShin, pose.rightKnee, Ogre::Vector3::UNIT_X);
    }
}

// The engine culls a skinned entity by its mesh's bounds, so they hold the body in every key of
// every animation, not only in the binding pose.
void BoundAllPoses(Ogre::Mesh& mesh, Ogre::Skeleton& skeleton, const std::vector<Surface>& body) {
    std::vector<Ogre::Affine3> offsets(skeleton.getNumBones());
    std::vector<Vertex> posed;
    for (unsigned short index = 0; index < skeleton.getNumAnimations(); ++index) {
        Ogre::Animation& animation = *skeleton.getAnimation(index);
        const Ogre::NodeAnimationTrack& keys = *animation.getNodeTrack(kHips);
        for (unsigned short key = 0; key < keys.getNumKeyFrames(); ++key) {
            skeleton.reset();
            animation.apply(&skeleton, keys.getKeyFrame(key)->getTime());
            skeleton._getBoneMatrices(offsets.data());
            for (const Surface& surface : body) {
                for (size_t vertex = 0; vertex < surface.shape.vertices.size(); ++vertex) {
                    const Vertex& v = surface.shape.vertices[vertex];
                    Ogre::Vector3 p = offsets[surface.bones[vertex]] * Ogre::Vector3(v.x, v.y, v.z);
                    posed.push_back({p.x, p.y, p.z, 0, 0, 0, 0, 0});
                }
            }
        }
    }
    skeleton.reset();
    SetBounds(mesh, posed);
}

}  // namespace

Figure WalkingFigure() {
    Ogre::SkeletonPtr skeleton = Skeleton();
    AddWalk(*skeleton);
    Ogre::MeshPtr mesh = NewMesh("figure.mesh");
    const std::vector<Surface> body = Body();
    for (const Surface& surface : body) {
        Ogre::SubMesh& submesh = AddSubMesh(*mesh, surface.shape, false, surface.material);
        for (size_t vertex = 0; vertex < surface.bones.size(); ++vertex)
            submesh.addBoneAssignment({static_cast<unsigned int>(vertex), surface.bones[vertex], 1.0f});
    }
    mesh->setSkeletonName(skeleton->getName());
    BoundAllPoses(*mesh, *skeleton, body);
    return {skeleton, mesh};
}

}  // namespace meshgen
