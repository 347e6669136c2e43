// Errors go to the engine log and to standard error, because a host has no other way to see them.
#include "engine/core/engine_log.h"

#include <OgreLogManager.h>

#include <cstdio>
#include <string>

namespace core {

void LogError(std::string_view where, std::string_view message) {
    std::string line = "Quillon: ";
    line.append(where).append(": ").append(message);
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr()) {
        logs->logMessage(line, Ogre::LML_CRITICAL);
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace core
