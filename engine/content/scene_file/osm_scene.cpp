// OSMScene: reading a scene file and making its scene, one catch-all per section and per element.
#include "engine/content/scene_file/osm_scene.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreLogManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <tinyxml.h>

#include "engine/content/scene_file/object_nodes.h"
#include "engine/content/scene_file/scene_callbacks.h"
#include "engine/content/scene_file/scene_settings.h"
#include "engine/content/scene_file/skipped_steps.h"
#include "engine/content/scene_file/xml_values.h"
#include "engine/core/engine_state.h"

namespace content {

using namespace scene_file;

namespace {

// Near clip distance set on every camera the file describes; the format has no attribute for it.
constexpr float kCameraNearClip = 5.0f;
// Origin given to each SceneLoaderError that initialise throws.
const char* const kSource = "OSMScene::initialise";

void Log(const std::string& message) {
    Ogre::LogManager::getSingleton().logMessage(message);
}

// Scene files are resources of the default group, or of any group that has them.
Ogre::DataStreamPtr OpenSceneFile(const std::string& name) {
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    std::string group = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
    // The default group is tried first, so a name present there and in other groups is always read
    // from the default one.
    if (!groups.resourceExists(group, name)) group = groups.findGroupContainingResource(name);
    return groups.openResource(name, group);
}

// Runs `make` for each child element of `section`; one that fails is logged and skipped.
template <class Make>
void EachElement(const TiXmlElement& section, const char* kind, Make&& make) {
    // Every child element counts, whatever its tag; `kind` only labels the log message.
    for (const TiXmlElement* element = section.FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
        SkipOnError(std::string(kind) + " " + Describe(*element), [&] { make(*element); });
    }
}

// The light or camera node turns to face the element's "target" node, wherever either moves.
void TrackTarget(Ogre::SceneManager& scene, Ogre::SceneNode& parent, Ogre::SceneNode& node,
                 const TiXmlElement& element, oSceneCallback* callbacks) {
    const TiXmlElement* target = element.FirstChildElement("target");
    if (target == nullptr) return;
    // The target is an object node of its own, found or made by its own name under the same scene
    // parent, so a node of that name already in the scene is reused as the target.
    Ogre::SceneNode& targetNode = MakeObjectNode(scene, parent, *target, callbacks);
    // The node's local -Z axis is turned toward the target node's origin, with offset zero.
    node.setAutoTracking(true, &targetNode, Ogre::Vector3::NEGATIVE_UNIT_Z, Ogre::Vector3::ZERO);
}

void SetLightType(Ogre::Light& light, const TiXmlElement& element) {
    // A missing "type" throws and the whole light is skipped; a type matching none of the three
    // keywords leaves the type the engine gave the light.
    const std::optional<std::string> type = RequiredText(element, "type");
    if (IsKeyword(type, "omni")) {
        light.setType(Ogre::Light::LT_POINT);
    } else if (IsKeyword(type, "spot")) {
        light.setType(Ogre::Light::LT_SPOTLIGHT);
        // "hotspot" becomes the inner and "falloff" the outer cone angle, both read as degrees;
        // the falloff exponent is fixed at 1.
        light.setSpotlightRange(Ogre::Degree(RequiredReal(element, "hotspot")),
                                Ogre::Degree(RequiredReal(element, "falloff")), 1.0f);
        // Pointing along -Z makes the spot shine along the same axis that TrackTarget turns toward
        // the target.
        light.setDirection(Ogre::Vector3::NEGATIVE_UNIT_Z);
    } else if (IsKeyword(type, "directional")) {
        light.setType(Ogre::Light::LT_DIRECTIONAL);
    }
}

void SetLightColours(Ogre::Light& light, const TiXmlElement& element) {
    // A missing colour element leaves the engine's colour in place.
    if (const TiXmlElement* colour = element.FirstChildElement("color")) light.setDiffuseColour(ReadColour(*colour));
    if (const TiXmlElement* specular = element.FirstChildElement("specular")) {
        light.setSpecularColour(ReadColour(*specular));
    }
    if (const TiXmlElement* attenuation = element.FirstChildElement("attenuation")) {
        // All four terms are required; one missing throws out of the whole light step.
        light.setAttenuation(RequiredReal(*attenuation, "range"), RequiredReal(*attenuation, "constant"),
                             RequiredReal(*attenuation, "linear"), RequiredReal(*attenuation, "quadratic"));
    }
}

}  // namespace

// Only stores the pointers; nothing is read until initialise.
OSMScene::OSMScene(Ogre::SceneManager* sceneManager, Ogre::RenderWindow* window)
    : sceneManager_(sceneManager), window_(window) {}

// Defaulted: the engine objects in the three lists are not destroyed here, only the parsed
// document is released.
OSMScene::~OSMScene() = default;

void OSMScene::initialise(const char* fileName, oSceneCallback* callbacks) {
    // Kept for buildScene; null is allowed, as every call through it is checked first.
    callbacks_ = callbacks;
    Log("********************************");
    Log("**     oScene Loader Lib      **");
    Log("********************************");
    Log(std::string("oSceneLoader: Loading '") + fileName + "' file");

    // Parsed into a local document that replaces document_ only once parsing succeeds, so a call
    // that throws keeps any earlier document.
    auto document = std::make_shared<TiXmlDocument>();
    Ogre::DataStreamPtr stream = OpenSceneFile(fileName);
    const size_t size = stream->size();
    if (size == 0) throw SceneLoaderError(7, "oSceneLoader: Empty scene file", kSource);

    // Resized to the bytes actually read, since the read may return fewer than the stream's size.
    std::string text(size, '\0');
    text.resize(stream->read(text.data(), size));
    document->Parse(text.c_str());
    if (document->Error()) {
        throw SceneLoaderError(4, std::string("oSceneLoader: Failed to load scene file, ") + document->ErrorDesc(),
                               kSource);
    }
    document_ = std::move(document);
}

void OSMScene::buildScene(Ogre::SceneNode* parent) {
    // Without a successful initialise nothing is built.
    if (!document_) return;
    Log("oSceneLoader: Creating scene on '" + (parent != nullptr ? parent->getName() : std::string("Root")) + "' node");
    const TiXmlElement* root = document_->RootElement();
    // A document with no root element builds nothing, not even a scene manager.
    if (root == nullptr) return;

    // The file's scene manager and its settings (background, ambient light, shadows, sky) apply
    // only when the constructor got no scene manager; a given one is used as it is.
    if (sceneManager_ == nullptr) {
        Ogre::Root& engine = core::RequireRoot();
        sceneManager_ = root->FirstChildElement("sceneManager") != nullptr
                            ? &MakeConfiguredSceneManager(engine, *root, window_)
                            : engine.createSceneManager(Ogre::ST_GENERIC);
    }
    // Each call without a parent hangs its objects under a fresh child of the root node.
    if (parent == nullptr) parent = sceneManager_->getRootSceneNode()->createChildSceneNode();

    // Sections are built in this order whatever their order in the file, each under its own
    // catch-all for failures outside the per-element steps.
    if (const TiXmlElement* section = root->FirstChildElement("entities")) {
        SkipOnError("section <entities>", [&] { createEntities(*section, *parent); });
    }
    if (const TiXmlElement* section = root->FirstChildElement("lights")) {
        SkipOnError("section <lights>", [&] { createLights(*section, *parent); });
    }
    if (const TiXmlElement* section = root->FirstChildElement("cameras")) {
        SkipOnError("section <cameras>", [&] { createCameras(*section, *parent); });
    }
    Log("********************************");
    Log("** oSceneLoader: Scene loaded **");
    Log("********************************");
}

void OSMScene::createEntities(const TiXmlElement& section, Ogre::SceneNode& parent) {
    EachElement(section, "entity", [&](const TiXmlElement& element) {
        // Both attributes are required; a missing one throws before the engine creates anything.
        Ogre::Entity* entity =
            sceneManager_->createEntity(RequiredText(element, "name"), RequiredText(element, "filename"));
        if (entity == nullptr) return;
        // Shadows are cast unless the attribute is "no" in any case; a missing attribute casts
        // them.
        entity->setCastShadows(!IsKeyword(OptionalText(element, "CastShadows"), "no"));
        // The node is made only once the entity exists, so a failed entity leaves no node behind.
        MakeObjectNode(*sceneManager_, parent, element, callbacks_).attachObject(entity);
        if (callbacks_ != nullptr) callbacks_->OnEntityCreate(entity, &element);
        // Only entities that got through every step are listed; lights and cameras are listed the
        // same way.
        entities_.push_back(entity);
    });
}

void OSMScene::createLights(const TiXmlElement& section, Ogre::SceneNode& parent) {
    EachElement(section, "light", [&](const TiXmlElement& element) {
        Ogre::Light* light = sceneManager_->createLight(RequiredText(element, "name"));
        if (light == nullptr) return;
        SetLightType(*light, element);
        // Unlike shadows, visibility needs an explicit "true": a missing "on" leaves the light
        // hidden.
        light->setVisible(IsKeyword(OptionalText(element, "on"), "true"));
        light->setCastShadows(!IsKeyword(OptionalText(element, "CastShadows"), "no"));
        SetLightColours(*light, element);
        Ogre::SceneNode& node = MakeObjectNode(*sceneManager_, parent, element, callbacks_);
        // Attaching before TrackTarget means the node carrying the light is the one turned to the
        // target.
        node.attachObject(light);
        TrackTarget(*sceneManager_, parent, node, element, callbacks_);
        if (callbacks_ != nullptr) callbacks_->OnLightCreate(light, &element);
        lights_.push_back(light);
    });
}

void OSMScene::createCameras(const TiXmlElement& section, Ogre::SceneNode& parent) {
    EachElement(section, "camera", [&](const TiXmlElement& element) {
        Ogre::Camera* camera = sceneManager_->createCamera(RequiredText(element, "name"));
        if (camera == nullptr) return;
        // "FOV" is read as radians, not as degrees like the spot angles.
        camera->setFOVy(Ogre::Radian(RequiredReal(element, "FOV")));
        camera->setNearClipDistance(kCameraNearClip);
        Ogre::SceneNode& node = MakeObjectNode(*sceneManager_, parent, element, callbacks_);
        node.attachObject(camera);
        TrackTarget(*sceneManager_, parent, node, element, callbacks_);
        if (callbacks_ != nullptr) callbacks_->OnCameraCreate(camera, &element);
        cameras_.push_back(camera);
    });
}

}  // namespace content
