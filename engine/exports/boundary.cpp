// Turns an exception caught at the export boundary into a log line a person can act on.
#include "engine/exports/boundary.h"

#include <OgreException.h>

namespace exports {

void ReportFailure(const char* exportName, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Ogre::Exception& engineError) {
        // The full description names the engine's error code and the function that raised it.
        core::LogError(exportName, engineError.getFullDescription());
    } catch (const std::exception& otherError) {
        core::LogError(exportName, otherError.what());
    } catch (...) {
        core::LogError(exportName, "an unknown exception was raised");
    }
}

}  // namespace exports
