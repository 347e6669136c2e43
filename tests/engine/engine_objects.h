// The engine's own objects behind what a test made through the exports. A handle is an id that only
// the library turns into its object, so a test finds its objects by the names it gave them.
#pragma once

#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreParticleSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <stdexcept>
#include <string>

#include "quillon.h"

namespace testing_support {

// The engine's current scene manager. With several, it is the one where a node made through the
// exports lands (the node is destroyed again at once).
inline Ogre::SceneManager& TheScene() {
    const auto& managers = Ogre::Root::getSingleton().getSceneManagers();
    if (managers.size() == 1) return *managers.begin()->second;
    constexpr const char* kProbe = "testing_support::TheScene";
    if (CreateSceneNode(kProbe) == 0) throw std::runtime_error(std::string("no current scene manager: ") + LastError());
    for (const auto& [name, manager] : managers) {
        if (manager->hasSceneNode(kProbe)) {
            DestroyNode(kProbe);
            return *manager;
        }
    }
    throw std::runtime_error("the probe node landed in no scene manager");
}

inline Ogre::SceneNode& NodeNamed(const std::string& name) {
    return *TheScene().getSceneNode(name);
}

inline Ogre::Entity& EntityNamed(const std::string& name) {
    return *TheScene().getEntity(name);
}

inline Ogre::Light& LightNamed(const std::string& name) {
    return *TheScene().getLight(name);
}

inline Ogre::Camera& CameraNamed(const std::string& name) {
    return *TheScene().getCamera(name);
}

inline Ogre::ParticleSystem& ParticleSystemNamed(const std::string& name) {
    return *TheScene().getParticleSystem(name);
}

}  // namespace testing_support
