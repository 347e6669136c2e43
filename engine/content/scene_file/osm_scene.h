// OSMScene: builds a scene manager and its entities, lights, cameras and node animations from one scene file.
#pragma once

#include <OgreException.h>

#include <memory>
#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

namespace Ogre {
class Camera;
class Entity;
class Light;
class RenderWindow;
class SceneManager;
class SceneNode;
}  // namespace Ogre

namespace content {

class oSceneCallback;

// An engine exception of the loader. The engine no longer keeps the numeric code of its exceptions,
// and scene file errors are known by theirs (7 empty file, 4 unreadable XML), so this one does.
class SceneLoaderError : public Ogre::Exception {
public:
    SceneLoaderError(int code, const std::string& message, const std::string& origin)
        : Ogre::Exception(code, message, origin), code_(code) {}
    int Code() const { return code_; }

private:
    int code_;
};

class OSMScene {
public:
    // With no scene manager the loader makes one from the file; with no window the file's
    // background colour is not applied.
    explicit OSMScene(Ogre::SceneManager* sceneManager = nullptr, Ogre::RenderWindow* window = nullptr);
    ~OSMScene();

    // Reads and parses the scene file, a resource of the default group or, failing that, of any
    // group. Throws SceneLoaderError 7 for an empty file and 4 for XML that does not parse.
    void initialise(const char* fileName, oSceneCallback* callbacks);

    // Makes everything the parsed file describes under `parent`, or under a new unnamed child of the
    // scene's root node. An entity, light or camera that fails is logged and skipped.
    void buildScene(Ogre::SceneNode* parent = nullptr);

    Ogre::SceneManager* getSceneManager() const { return sceneManager_; }
    const std::vector<Ogre::Camera*>& getCameraList() const { return cameras_; }
    const std::vector<Ogre::Light*>& getLightList() const { return lights_; }
    const std::vector<Ogre::Entity*>& getEntityList() const { return entities_; }

private:
    void createEntities(const TiXmlElement& section, Ogre::SceneNode& parent);
    void createLights(const TiXmlElement& section, Ogre::SceneNode& parent);
    void createCameras(const TiXmlElement& section, Ogre::SceneNode& parent);

    std::vector<Ogre::Camera*> cameras_;
    std::vector<Ogre::Light*> lights_;
    std::vector<Ogre::Entity*> entities_;
    oSceneCallback* callbacks_ = nullptr;
    Ogre::SceneManager* sceneManager_;
    Ogre::RenderWindow* window_;
    std::shared_ptr<TiXmlDocument> document_;
};

}  // namespace content
