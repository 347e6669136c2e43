// A walk over the node trees of the drawn scenes before the engine transforms their boxes.
#include "engine/core/scene_reach.h"

#include <OgreCamera.h>
#include <OgreMovableObject.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <OgreRenderTarget.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/number_list.h"
#include "platform/runtime_error.h"

namespace core {

namespace {

// The largest absolute coordinate; infinity when any is not finite.
double Largest(const Ogre::Vector3& v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return HUGE_VAL;
    return std::max({std::fabs(double{v.x}), std::fabs(double{v.y}), std::fabs(double{v.z})});
}

// How far the node's objects stretch from the node, in the node's own units. A box turned inside
// out (a mesh file may say so) cannot be transformed either.
double ObjectExtent(const Ogre::SceneNode& node) {
    double extent = 0;
    for (const Ogre::MovableObject* object : node.getAttachedObjects()) {
        const Ogre::AxisAlignedBox& box = object->getBoundingBox();
        if (!box.isFinite()) continue;  // empty and infinite boxes are never transformed
        const Ogre::Vector3& low = box.getMinimum();
        const Ogre::Vector3& high = box.getMaximum();
        if (!(low.x <= high.x && low.y <= high.y && low.z <= high.z)) {
            throw platform::RuntimeError("the object \"" + object->getName() + "\" on the node \"" + node.getName() +
                                         "\" has a bounding box turned inside out: its minimum corner (" +
                                         platform::NumberList({low.x, low.y, low.z}) + ") lies beyond its maximum (" +
                                         platform::NumberList({high.x, high.y, high.z}) +
                                         "); nothing is drawn until it is taken away");
        }
        extent = std::max({extent, Largest(low), Largest(high)});
    }
    return extent;
}

void RequireWithinReach(const Ogre::SceneNode& node) {
    const Ogre::Vector3& place = node._getDerivedPosition();
    const Ogre::Vector3& size = node._getDerivedScale();
    const Ogre::Quaternion& turn = node._getDerivedOrientation();
    const double sizeReach = Largest(size);
    // A box corner lands at place + turn * (size * corner): each coordinate at most this far out.
    const double reach = Largest(place) + 3 * sizeReach * ObjectExtent(node);
    const bool turnFinite = std::isfinite(turn.w) && std::isfinite(turn.x) && std::isfinite(turn.y) &&
                            std::isfinite(turn.z);
    if (reach <= kSceneReach && sizeReach <= kSceneReach && turnFinite) return;
    throw platform::RuntimeError("the node \"" + node.getName() + "\" is out of the engine's reach: its place (" +
                                 platform::NumberList({place.x, place.y, place.z}) + ") and size (" +
                                 platform::NumberList({size.x, size.y, size.z}) +
                                 ") in the world, with its objects, go beyond 1e+30 or are not finite; "
                                 "nothing is drawn until it is moved or scaled back");
}

void RequireTreeWithinReach(const Ogre::SceneNode& root) {
    // By hand rather than by recursion: a host may build a chain of any depth.
    std::vector<const Ogre::SceneNode*> pending{&root};
    while (!pending.empty()) {
        const Ogre::SceneNode* node = pending.back();
        pending.pop_back();
        RequireWithinReach(*node);
        for (const Ogre::Node* child : node->getChildren()) {
            pending.push_back(static_cast<const Ogre::SceneNode*>(child));
        }
    }
}

// Particles live in the world; every frame the engine brings their box back into the node's own
// units through the inverse of the node's world transform. In single precision that inverse only
// exists for sizes whose products of two and of three stay normal numbers, and it must not carry
// the particles' distance beyond the reach. The engine moves every particle system of every scene,
// drawn or not.
constexpr double kSmallestParticleSize = 1e-9;
constexpr double kLargestParticleSize = 1e9;
constexpr double kParticleTravel = 1e6;  // far beyond what any particle flies from its node

void RequireParticlesWithinReach(Ogre::SceneManager& scene) {
    for (const auto& [name, object] : scene.getMovableObjects(Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME)) {
        const auto* particles = static_cast<const Ogre::ParticleSystem*>(object);
        const Ogre::SceneNode* node = particles->getParentSceneNode();
        if (node == nullptr || particles->getKeepParticlesInLocalSpace()) continue;
        RequireWithinReach(*node);
        const Ogre::Vector3& place = node->_getDerivedPosition();
        const Ogre::Vector3& size = node->_getDerivedScale();
        const double smallest =
            std::min({std::fabs(double{size.x}), std::fabs(double{size.y}), std::fabs(double{size.z})});
        if (smallest >= kSmallestParticleSize && Largest(size) <= kLargestParticleSize &&
            Largest(place) + kParticleTravel <= kSceneReach * smallest) {
            continue;
        }
        throw platform::RuntimeError(
            "the node \"" + node->getName() + "\" carries the particle system \"" + name + "\" at a place (" +
            platform::NumberList({place.x, place.y, place.z}) + ") and size (" +
            platform::NumberList({size.x, size.y, size.z}) +
            ") in the world from which its particles cannot be brought back into the node's units (each size "
            "must lie between 1e-09 and 1e+09, the place within 1e+30 times the smallest); nothing is drawn until "
            "it is moved or scaled back");
    }
}

}  // namespace

void RequireFrameWithinReach(const Ogre::Root& root, Ogre::RenderTarget& target) {
    for (const auto& [name, scene] : root.getSceneManagers()) RequireParticlesWithinReach(*scene);

    std::set<Ogre::SceneManager*> checked;
    for (unsigned short k = 0; k < target.getNumViewports(); ++k) {
        const Ogre::Camera* camera = target.getViewport(k)->getCamera();
        if (camera == nullptr) continue;
        Ogre::SceneManager* scene = camera->getSceneManager();
        if (!checked.insert(scene).second) continue;
        RequireTreeWithinReach(*scene->getRootSceneNode());
    }
}

}  // namespace core
