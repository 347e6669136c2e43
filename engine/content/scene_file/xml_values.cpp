// Attribute values of scene files, read with the engine's own parsers so that numbers read as the engine writes them.
#include "engine/content/scene_file/xml_values.h"

#include <OgreStringConverter.h>
#include <tinyxml.h>

#include <strings.h>

#include "platform/runtime_error.h"

namespace content::scene_file {

std::string Describe(const TiXmlElement& element) {
    std::string text = "<" + element.ValueStr() + ">";
    if (const char* name = element.Attribute("name")) text += std::string(" '") + name + "'";
    // Row is the line TinyXML recorded while parsing.
    return text + " (line " + std::to_string(element.Row()) + ")";
}

std::string RequiredText(const TiXmlElement& element, const char* attribute) {
    const char* text = element.Attribute(attribute);
    if (text == nullptr) {
        throw platform::RuntimeError(Describe(element) + " has no attribute \"" + attribute + "\"");
    }
    return text;
}

std::optional<std::string> OptionalText(const TiXmlElement& element, const char* attribute) {
    const char* text = element.Attribute(attribute);
    // Missing and empty stay distinct: an empty attribute yields an empty string, not nullopt.
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

float RequiredReal(const TiXmlElement& element, const char* attribute) {
    // Only a missing attribute throws here; any text present goes to the engine's converter as it
    // is.
    return Ogre::StringConverter::parseReal(RequiredText(element, attribute));
}

int RequiredInt(const TiXmlElement& element, const char* attribute) {
    return Ogre::StringConverter::parseInt(RequiredText(element, attribute));
}

bool RequiredBool(const TiXmlElement& element, const char* attribute) {
    return Ogre::StringConverter::parseBool(RequiredText(element, attribute));
}

Ogre::Vector3 ReadVector(const TiXmlElement& element) {
    return {RequiredReal(element, "x"), RequiredReal(element, "y"), RequiredReal(element, "z")};
}

Ogre::Quaternion ReadQuaternion(const TiXmlElement& element) {
    return {RequiredReal(element, "w"), RequiredReal(element, "x"), RequiredReal(element, "y"),
            RequiredReal(element, "z")};
}

Ogre::ColourValue ReadColour(const TiXmlElement& element) {
    return Ogre::ColourValue(RequiredReal(element, "r"), RequiredReal(element, "g"), RequiredReal(element, "b"), 1.0f);
}

bool IsKeyword(const std::optional<std::string>& value, const char* keyword) {
    // strcasecmp matches letters in any case, so "NO" and "No" both equal "no"; an absent value
    // never matches.
    return value && strcasecmp(value->c_str(), keyword) == 0;
}

}  // namespace content::scene_file
