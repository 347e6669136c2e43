// A walk over the node trees of the drawn scenes before the engine transforms their boxes.
#include "engine/core/scene_reach.h"

#include <OgreCamera.h>
#include <OgreMatrix4.h>
#include <OgreMovableObject.h>
#include <OgreParticle.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <OgreRenderTarget.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/number_list.h"
#include "platform/runtime_error.h"

namespace core {

namespace {

// A node's place, size and turn in the world, composed from its parent's the way the engine composes
// them when it draws, in the engine's own single precision: what overflows here overflows there.
// The engine's own cache of these is no help: it refreshes a node only when the node itself changed,
// and its children only while it draws, which a refused frame never does.
struct WorldTransform {
    Ogre::Vector3 place;
    Ogre::Vector3 size;
    Ogre::Quaternion turn;
};

WorldTransform OwnTransform(const Ogre::Node& node) {
    return {node.getPosition(), node.getScale(), node.getOrientation()};
}

WorldTransform Compose(const WorldTransform& parent, const Ogre::Node& node) {
    return {parent.turn * (parent.size * node.getPosition()) + parent.place,
            node.getInheritScale() ? parent.size * node.getScale() : node.getScale(),
            node.getInheritOrientation() ? parent.turn * node.getOrientation() : node.getOrientation()};
}

// For a node met outside the walk down its tree: composed from its root down.
WorldTransform WorldTransformOf(const Ogre::Node& node) {
    std::vector<const Ogre::Node*> line;
    for (const Ogre::Node* step = &node; step != nullptr; step = step->getParent()) line.push_back(step);
    WorldTransform world = OwnTransform(*line.back());
    for (auto step = line.rbegin() + 1; step != line.rend(); ++step) world = Compose(world, **step);
    return world;
}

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

void RequireWithinReach(const Ogre::SceneNode& node, const WorldTransform& world) {
    const double sizeReach = Largest(world.size);
    // The engine moves a box as its centre, place + turn * (size * centre), and its half size, whose
    // coordinates are sums of three products of size and extent: a corner lands at most this far out.
    const double reach = Largest(world.place) + 6 * sizeReach * ObjectExtent(node);
    const Ogre::Quaternion& turn = world.turn;
    const bool turnFinite = std::isfinite(turn.w) && std::isfinite(turn.x) && std::isfinite(turn.y) &&
                            std::isfinite(turn.z);
    if (reach <= kSceneReach && sizeReach <= kSceneReach && turnFinite) return;
    throw platform::RuntimeError("the node \"" + node.getName() + "\" is out of the engine's reach: its place (" +
                                 platform::NumberList({world.place.x, world.place.y, world.place.z}) + ") and size (" +
                                 platform::NumberList({world.size.x, world.size.y, world.size.z}) +
                                 ") in the world, with its objects, go beyond 3.4e+38 (the largest single-precision number) or are not "
                                 "finite; "
                                 "nothing is drawn until it is moved or scaled back");
}

void RequireTreeWithinReach(const Ogre::SceneNode& root) {
    // By hand rather than by recursion: a host may build a chain of any depth.
    std::vector<std::pair<const Ogre::SceneNode*, WorldTransform>> pending{{&root, OwnTransform(root)}};
    while (!pending.empty()) {
        const auto [node, world] = pending.back();
        pending.pop_back();
        RequireWithinReach(*node, world);
        for (const Ogre::Node* child : node->getChildren()) {
            pending.emplace_back(static_cast<const Ogre::SceneNode*>(child), Compose(world, *child));
        }
    }
}

// Particles live in the world; every frame the engine brings their box back into the node's own
// units through the inverse of the node's world transform, in single precision, and asserts on the
// box that comes out when that inverse does not exist in floats (when the sizes' product, a product
// of two of them or the inverse itself leaves the normal floats) or when the box, brought back,
// overflows. Measured with the engine alone: three equal sizes failed at 1e-15 and from 1.85e19, two
// equal sizes below 4e-20, one size below 6.5e-38 and, at a size of 1e-6, a place from 2.1e33. The
// engine moves every particle system of every scene, drawn or not.
bool InverseExists(const Ogre::Vector3& size, const Ogre::Affine3& inverse) {
    const double x = std::fabs(double{size.x}), y = std::fabs(double{size.y}), z = std::fabs(double{size.z});
    for (double product : {x * y * z, x * y, y * z, z * x}) {
        if (!(product >= std::numeric_limits<float>::min() && product <= std::numeric_limits<float>::max())) {
            return false;
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (!std::isfinite(inverse[row][column])) return false;
        }
    }
    return true;
}

// The particles' box in the world, gathered as the engine gathers it.
Ogre::AxisAlignedBox ParticleBox(Ogre::ParticleSystem& particles) {
    Ogre::AxisAlignedBox box;
    const float padding = std::max(particles.getDefaultWidth(), particles.getDefaultHeight()) / 2;
    for (const Ogre::Particle* particle : particles._getActiveParticles()) {
        const float own = particle->hasOwnDimensions()
                              ? std::max(particle->getOwnWidth(), particle->getOwnHeight()) / 2
                              : padding;
        box.merge(particle->mPosition - own);
        box.merge(particle->mPosition + own);
    }
    return box;
}

// How far out the box lands in the node's units: its centre and half size as the engine moves them.
// Half the largest float, so that the particles' flight in the coming frame cannot overflow it.
bool ComesBackWithinReach(const Ogre::AxisAlignedBox& box, const Ogre::Affine3& inverse) {
    if (!box.isFinite()) return true;
    const Ogre::Vector3& low = box.getMinimum();
    const Ogre::Vector3& high = box.getMaximum();
    double reach = 0;
    for (int row = 0; row < 3; ++row) {
        double centre = inverse[row][3], half = 0;
        for (int column = 0; column < 3; ++column) {
            const double entry = inverse[row][column];
            centre += entry * (double{low[column]} + double{high[column]}) / 2;
            half += std::fabs(entry) * (double{high[column]} - double{low[column]}) / 2;
        }
        reach = std::max(reach, std::fabs(centre) + half);
    }
    return reach <= kSceneReach / 2;
}

void RequireParticlesWithinReach(Ogre::SceneManager& scene) {
    for (const auto& [name, object] : scene.getMovableObjects(Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME)) {
        auto* particles = static_cast<Ogre::ParticleSystem*>(object);
        const Ogre::SceneNode* node = particles->getParentSceneNode();
        if (node == nullptr || particles->getKeepParticlesInLocalSpace()) continue;
        const WorldTransform world = WorldTransformOf(*node);
        RequireWithinReach(*node, world);
        const Ogre::Affine3 inverse = Ogre::Affine3(world.place, world.turn, world.size).inverse();
        if (InverseExists(world.size, inverse) && ComesBackWithinReach(ParticleBox(*particles), inverse)) continue;
        throw platform::RuntimeError(
            "the node \"" + node->getName() + "\" carries the particle system \"" + name + "\" at a place (" +
            platform::NumberList({world.place.x, world.place.y, world.place.z}) + ") and size (" +
            platform::NumberList({world.size.x, world.size.y, world.size.z}) +
            ") in the world from which its particles cannot be brought back into the node's units (the world "
            "transform must have an inverse in single precision, and the particles brought back must stay within "
            "1.7e+38); nothing is drawn until it is moved or scaled back");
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
