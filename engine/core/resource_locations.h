// Registers the resource locations that "resources.cfg" lists.
#pragma once

#include <string>

namespace core {

// Reads the file with the separators tab, colon and equals sign, values trimmed. Each section names a
// resource group; each setting adds one non-recursive location: key = archive type, value = path.
// Throws when the file is missing, names an archive type the engine does not know, a zip archive that
// cannot be read, or an embedded zip archive (none is ever embedded).
void AddResourceLocations(const std::string& configFile);

}  // namespace core
