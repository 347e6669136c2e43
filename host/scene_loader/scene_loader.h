// The host's XML scene descriptions: mesh entities and omni lights, made through the engine binding.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/scene/entity.h"
#include "host/scene/light.h"
#include "host/xml/document.h"

namespace host {

// What one Load made, in file order.
struct SceneContents {
    std::vector<std::shared_ptr<Entity>> entities;
    std::vector<std::shared_ptr<Light>> lights;
};

// Told about every object a Load makes, as it is made; both operations do nothing unless a host
// type overrides them.
class SceneListener {
public:
    virtual ~SceneListener() = default;
    virtual void OnEntity(const std::shared_ptr<Entity>&) {}
    virtual void OnLight(const std::shared_ptr<Light>&) {}
};

// Reads scene descriptions: a root element whose child sections named "entities" or "lights" (in any
// letter case) list the objects; other sections are skipped. Each object element has attributes and a
// fixed number of child elements, whose names are ignored and whose order gives their meaning:
// entities three (position, orientation, scale), lights five (position, orientation and scale, which
// are read but unused, then diffuse and specular colours from 0 to 255).
class SceneLoader {
public:
    static SceneLoader Create();

    // Not owned; it must outlive the loads it hears about. Null stops the telling.
    void SetListener(SceneListener* listener);

    // Reads the file and makes its objects, printing one line per section and per object. Raises
    // platform::RuntimeError for the XML library's errors, for a light whose type is not "omni"
    // ("Unsupported light type:" + type) and for an object element that lacks one of its child
    // elements. Objects made before an error stay in the scene, in the lists of Contents. The
    // loader never frees what it made.
    std::shared_ptr<SceneContents> Load(const std::string& path);

    // Hands a scene file in the engine's own format to the engine; nothing else.
    static void LoadScene(const std::string& sceneFileName);

    // The lists of the last Load (null before the first); a new Load starts new lists and leaves the
    // ones it returned before as they were.
    const std::shared_ptr<SceneContents>& Contents() const { return contents_; }
    // The document of the last Load, holding every attribute the loader read: a missing one was
    // added with the value "".
    xml::xmlDocument& Document() { return document_; }

private:
    SceneLoader() = default;
    void LoadEntities(const std::string& path, xml::xmlNode& section);
    void LoadLights(const std::string& path, xml::xmlNode& section);

    SceneListener* listener_ = nullptr;
    std::shared_ptr<SceneContents> contents_;
    xml::xmlDocument document_;
};

}  // namespace host
