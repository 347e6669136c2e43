// Walking a scene description's sections and making an entity or a light for each object element.
#include "host/scene_loader/scene_loader.h"

#include <array>
#include <initializer_list>

#include "host/binding/engine_binding.h"
#include "host/scene_loader/decimal_number.h"
#include "host/xml/names.h"
#include "platform/console.h"
#include "platform/runtime_error.h"

namespace host {

namespace {

struct Vector3 {
    float x, y, z;
};

struct Quaternion {
    float x, y, z, w;
};

struct Colour {
    float red, green, blue;
};

// Attribute adds a missing attribute with the value "", so a missing filename or type reads as an
// empty string and does not stop the load.
const std::string& Text(xml::xmlNode& element, const std::string& name) { return element.Attribute(name)->value; }

// ReadDecimalNumber turns empty or non-numeric text into 0. A missing or blank "x" therefore
// places the object at x = 0.
float Number(xml::xmlNode& element, const std::string& name) { return ReadDecimalNumber(Text(element, name)); }

// Braced initialisers read their items left to right, so missing attributes join the document in
// this order.
Vector3 ReadXyz(xml::xmlNode& element) { return {Number(element, "x"), Number(element, "y"), Number(element, "z")}; }

Quaternion ReadXyzw(xml::xmlNode& element) {
    // The quaternion is read in the order x, y, z, w, but it is handed to SetQuatDirect later as
    // w, x, y, z.
    return {Number(element, "x"), Number(element, "y"), Number(element, "z"), Number(element, "w")};
}

// The colours are read as written and passed to Diffuse and Specular without any scaling.
Colour ReadRgb(xml::xmlNode& element) { return {Number(element, "r"), Number(element, "g"), Number(element, "b")}; }

// The format's informative attributes change nothing in the scene, but reading them adds the missing
// ones to the document with the value "", and a host that saves the document sees them there.
void ReadUnused(xml::xmlNode& element, std::initializer_list<const char*> names) {
    for (const char* name : names) element.Attribute(name);
}

// The first child elements of an object element, one per meaning. A missing one stops the load: an
// object made from values that are not in the file would stand in the scene as if they were.
template <std::size_t Count>
std::array<xml::xmlNode*, Count> Parts(const std::string& path, const char* kind, const xml::xmlNode& element,
                                       const std::array<const char*, Count>& meanings) {
    // There are five ordinals to match the five parts of a light, the longest list. The
    // static_assert rejects any longer list at compile time.
    static constexpr const char* kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th"};
    static_assert(Count <= std::size(kOrdinals));
    std::array<xml::xmlNode*, Count> parts{};
    std::size_t found = 0;
    // Only the first Count children are taken, whatever their names. The loop stops once all are
    // found, and any later children are ignored.
    for (auto child = element.Children().begin(); found < Count && child != element.Children().end(); ++child)
        parts[found++] = child->get();
    if (found < Count) {
        // found is the index of the first missing part. For example, a light with two children
        // gets found = 2, and the message names the 3rd child element (scale).
        throw platform::RuntimeError("SceneLoader.Load(\"" + path + "\"): " + kind + " element \"" + element.name +
                                     "\" has no " + kOrdinals[found] + " child element (" + meanings[found] + ")");
    }
    return parts;
}

constexpr std::array<const char*, 3> kEntityParts = {"position", "orientation", "scale"};
constexpr std::array<const char*, 5> kLightParts = {"position", "orientation", "scale", "diffuse colour",
                                                    "specular colour"};

}  // namespace

SceneLoader SceneLoader::Create() { return SceneLoader(); }

void SceneLoader::SetListener(SceneListener* listener) { listener_ = listener; }

std::shared_ptr<SceneContents> SceneLoader::Load(const std::string& path) {
    // Replacing the document drops the one from the previous Load, so Document() shows only this
    // file's tree.
    document_ = xml::xmlDocument();
    document_.Load(path);
    const xml::NodePtr root = document_.Root();
    // The lists are created before the walk starts. Objects made before an exception are therefore
    // already reachable through Contents().
    contents_ = std::make_shared<SceneContents>();
    for (const xml::NodePtr& section : root->Children()) {
        platform::PrintLine(section->name + " Value:" + section->value);
        // Section names are compared in lower case, so "Entities" and "LIGHTS" both match. Any
        // other section is only printed.
        const std::string kind = xml::LowerAscii(section->name);
        if (kind == "entities") {
            LoadEntities(path, *section);
        } else if (kind == "lights") {
            LoadLights(path, *section);
        }
    }
    return contents_;
}

void SceneLoader::LoadScene(const std::string& sceneFileName) { binding::Engine().LoadScene(sceneFileName.c_str()); }

void SceneLoader::LoadEntities(const std::string& path, xml::xmlNode& section) {
    for (const xml::NodePtr& element : section.Children()) {
        platform::PrintLine("Entity " + element->name + " Val:" + element->value);
        // Attributes are read before Parts checks the children. An element that fails in Parts
        // still leaves these attributes added to the document.
        const std::string meshName = Text(*element, "filename");
        // Only the exact lower-case "yes" turns shadows on. "Yes", "true" or a missing attribute
        // give 0.
        const bool castsShadows = Text(*element, "CastShadows") == "yes";
        ReadUnused(*element, {"name", "hidden", "ReceiveShadows"});
        const auto [placement, turn, size] = Parts(path, "entity", *element, kEntityParts);
        const Vector3 position = ReadXyz(*placement);
        const Quaternion orientation = ReadXyzw(*turn);
        const Vector3 scale = ReadXyz(*size);

        // The entity is made only after every part has been read. An element rejected by Parts
        // therefore leaves no entity in the scene.
        std::shared_ptr<Entity> entity = Entity::Create(meshName);
        entity->SetCastShadows(castsShadows ? 1 : 0);
        entity->Position(position.x, position.y, position.z);
        entity->SetQuatDirect(orientation.w, orientation.x, orientation.y, orientation.z);
        entity->Scale(scale.x, scale.y, scale.z);
        // The listener hears about the entity before it joins the contents list, and only once it
        // is fully placed.
        if (listener_ != nullptr) listener_->OnEntity(entity);
        contents_->entities.push_back(entity);
    }
}

void SceneLoader::LoadLights(const std::string& path, xml::xmlNode& section) {
    for (const xml::NodePtr& element : section.Children()) {
        platform::PrintLine(element->name);
        const std::string type = Text(*element, "type");
        ReadUnused(*element, {"name", "on", "CastShadows", "intensity"});
        // The comparison is exact, so "Omni" is rejected. The unused attributes read just above
        // are already in the document when this throws.
        if (type != "omni") throw platform::RuntimeError("Unsupported light type:" + type);
        const auto [placement, turn, size, diffuseColour, specularColour] = Parts(path, "light", *element, kLightParts);
        const Vector3 position = ReadXyz(*placement);
        // The orientation and scale children must exist, but only their attributes are added to
        // the document. Their values play no part in the light.
        ReadUnused(*turn, {"x", "y", "z", "w"});
        ReadUnused(*size, {"x", "y", "z"});
        const Colour diffuse = ReadRgb(*diffuseColour);
        const Colour specular = ReadRgb(*specularColour);

        // The light is made only after both colours have been read, so a failed element creates no
        // light.
        std::shared_ptr<Light> light = Light::Create();
        light->Position(position.x, position.y, position.z);
        light->Diffuse(diffuse.red, diffuse.green, diffuse.blue);
        light->Specular(specular.red, specular.green, specular.blue);
        if (listener_ != nullptr) listener_->OnLight(light);
        contents_->lights.push_back(light);
    }
}

}  // namespace host
