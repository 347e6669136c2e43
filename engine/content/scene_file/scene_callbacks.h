// Hooks that a scene file loader calls for every object it makes, with the element it came from.
#pragma once

class TiXmlElement;

namespace Ogre {
class Camera;
class Entity;
class Light;
class SceneNode;
}  // namespace Ogre

namespace content {

class oSceneCallback {
public:
    virtual ~oSceneCallback() = default;
    virtual void OnNodeCreate(Ogre::SceneNode* node, const TiXmlElement* element) = 0;
    virtual void OnEntityCreate(Ogre::Entity* entity, const TiXmlElement* element) = 0;
    virtual void OnCameraCreate(Ogre::Camera* camera, const TiXmlElement* element) = 0;
    virtual void OnLightCreate(Ogre::Light* light, const TiXmlElement* element) = 0;
};

// The hooks of LoadScene, which wants nothing more than the scene itself.
class OSMSceneCallbacks : public oSceneCallback {
public:
    void OnNodeCreate(Ogre::SceneNode*, const TiXmlElement*) override {}
    void OnEntityCreate(Ogre::Entity*, const TiXmlElement*) override {}
    void OnCameraCreate(Ogre::Camera*, const TiXmlElement*) override {}
    void OnLightCreate(Ogre::Light*, const TiXmlElement*) override {}
};

}  // namespace content
