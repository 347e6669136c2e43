// Scene manager, background, ambient light, shadows and sky, as a scene file sets them.
#include "engine/content/scene_file/scene_settings.h"

#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>
#include <tinyxml.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/content/scene_file/skipped_steps.h"
#include "engine/content/scene_file/xml_values.h"
#include "platform/runtime_error.h"

namespace content::scene_file {

namespace {

// The format names its scene managers by the bit number of the engine's scene type mask.
Ogre::uint16 SceneTypeMask(int type) {
    return type >= 1 && type <= 16 ? static_cast<Ogre::uint16>(1u << (type - 1)) : Ogre::uint16{0};
}

// Shadow textures of the format are always 32-bit colour without alpha.
constexpr auto kShadowTextureFormat = static_cast<Ogre::PixelFormat>(26);

enum SkyType { kSkyPlane = 1, kSkyBox = 2, kSkyDome = 3 };

void ApplyBackground(Ogre::RenderWindow* window, const TiXmlElement& element) {
    if (window == nullptr) return;
    window->getViewport(0)->setBackgroundColour(ReadColour(element));
}

constexpr std::array kShadowTechniques = {
    Ogre::SHADOWTYPE_NONE,
    Ogre::SHADOWTYPE_STENCIL_MODULATIVE,
    Ogre::SHADOWTYPE_STENCIL_ADDITIVE,
    Ogre::SHADOWTYPE_TEXTURE_MODULATIVE,
    Ogre::SHADOWTYPE_TEXTURE_ADDITIVE,
    Ogre::SHADOWTYPE_TEXTURE_ADDITIVE_INTEGRATED,
    Ogre::SHADOWTYPE_TEXTURE_MODULATIVE_INTEGRATED,
};

// The format stores the engine's technique as its number. Any other number would reach the engine as a
// technique that does not exist; and stencil shadows ask the render system for its stencil buffer, which
// a scene manager made while the engine has no render system cannot do.
Ogre::ShadowTechnique ShadowTechniqueOf(Ogre::SceneManager& scene, const TiXmlElement& element) {
    const int type = RequiredInt(element, "type");
    const auto known = std::find(kShadowTechniques.begin(), kShadowTechniques.end(), type);
    if (known == kShadowTechniques.end()) {
        std::string numbers;
        for (const Ogre::ShadowTechnique technique : kShadowTechniques)
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(technique);
        throw platform::RuntimeError(Describe(element) + ": shadow technique " + std::to_string(type) +
                                     " is none of the engine's (" + numbers + ")");
    }
    if ((*known & Ogre::SHADOWDETAILTYPE_STENCIL) != 0 && scene.getDestinationRenderSystem() == nullptr) {
        throw platform::RuntimeError(Describe(element) + ": stencil shadows need the engine's render system");
    }
    return *known;
}

void ApplyShadows(Ogre::SceneManager& scene, const TiXmlElement& element) {
    scene.setShadowTechnique(ShadowTechniqueOf(scene, element));
    scene.setShadowTextureSettings(static_cast<Ogre::uint16>(RequiredInt(element, "tex_size")),
                                   static_cast<Ogre::uint16>(RequiredInt(element, "tex_count")),
                                   kShadowTextureFormat);
    if (const TiXmlElement* colour = element.FirstChildElement("color")) scene.setShadowColour(ReadColour(*colour));
}

// A material of one space is how the format says "no sky".
void ApplySky(Ogre::SceneManager& scene, const TiXmlElement& element) {
    const int type = RequiredInt(element, "type");
    const std::string material = RequiredText(element, "material");
    if (material == " ") return;
    const bool drawFirst = RequiredBool(element, "drawFirst");
    const float tiling = RequiredReal(element, "tiling");
    const float scale = RequiredReal(element, "scale");
    const float distance = RequiredReal(element, "dist");
    const float bow = RequiredReal(element, "bow");
    const int xSegments = RequiredInt(element, "xSegments");
    const int ySegments = RequiredInt(element, "ySegments");
    const Ogre::String& group = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;

    switch (type) {
        case kSkyPlane:
            scene.setSkyPlane(true, Ogre::Plane(Ogre::Vector3::NEGATIVE_UNIT_Y, distance), material, scale, tiling,
                              drawFirst, bow, xSegments, ySegments, group);
            scene.setSkyBoxEnabled(false);
            scene.setSkyDomeEnabled(false);
            break;
        case kSkyBox:
            scene.setSkyBox(true, material, distance, drawFirst, Ogre::Quaternion::IDENTITY, group);
            scene.setSkyPlaneEnabled(false);
            scene.setSkyDomeEnabled(false);
            break;
        case kSkyDome:
            scene.setSkyDome(true, material, bow, tiling, distance, drawFirst, Ogre::Quaternion::IDENTITY, xSegments,
                             ySegments, -1, group);
            scene.setSkyPlaneEnabled(false);
            scene.setSkyBoxEnabled(false);
            break;
        default:
            break;
    }
}

// Runs `apply` on the root's child `tag`, if there is one, as a step of its own.
template <class Apply>
void ApplySetting(const TiXmlElement& sceneRoot, const char* tag, Apply&& apply) {
    const TiXmlElement* element = sceneRoot.FirstChildElement(tag);
    if (element == nullptr) return;
    SkipOnError("setting " + Describe(*element), [&] { apply(*element); });
}

}  // namespace

Ogre::SceneManager& MakeConfiguredSceneManager(Ogre::Root& root, const TiXmlElement& sceneRoot,
                                               Ogre::RenderWindow* window) {
    const TiXmlElement& managerElement = *sceneRoot.FirstChildElement("sceneManager");
    Ogre::SceneManager& scene = *root.createSceneManager(SceneTypeMask(RequiredInt(managerElement, "type")));
    if (const std::optional<std::string> worldGeometry = OptionalText(managerElement, "worldGeometry")) {
        SkipOnError("world geometry of " + Describe(managerElement), [&] { scene.setWorldGeometry(*worldGeometry); });
    }
    ApplySetting(sceneRoot, "bkgcolor", [&](const TiXmlElement& element) { ApplyBackground(window, element); });
    ApplySetting(sceneRoot, "lightColor",
                 [&](const TiXmlElement& element) { scene.setAmbientLight(ReadColour(element)); });
    ApplySetting(sceneRoot, "shadowTechnique", [&](const TiXmlElement& element) { ApplyShadows(scene, element); });
    ApplySetting(sceneRoot, "skyTechnique", [&](const TiXmlElement& element) { ApplySky(scene, element); });
    return scene;
}

}  // namespace content::scene_file
