// Reading the attributes of a scene file's elements as engine values.
#pragma once

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <optional>
#include <string>

class TiXmlElement;

namespace content::scene_file {

// The attribute's text; a run-time error naming the element, its line and the attribute when it is missing.
std::string RequiredText(const TiXmlElement& element, const char* attribute);
std::optional<std::string> OptionalText(const TiXmlElement& element, const char* attribute);

float RequiredReal(const TiXmlElement& element, const char* attribute);
int RequiredInt(const TiXmlElement& element, const char* attribute);
bool RequiredBool(const TiXmlElement& element, const char* attribute);

// Attributes "x", "y", "z".
Ogre::Vector3 ReadVector(const TiXmlElement& element);
// Attributes "x", "y", "z", "w", as the quaternion (w, x, y, z).
Ogre::Quaternion ReadQuaternion(const TiXmlElement& element);
// Attributes "r", "g", "b", with alpha 1.
Ogre::ColourValue ReadColour(const TiXmlElement& element);

// Keywords of the format match whatever their case.
bool IsKeyword(const std::optional<std::string>& value, const char* keyword);

// "<tag> 'name' (line N)", for messages about an element.
std::string Describe(const TiXmlElement& element);

}  // namespace content::scene_file
