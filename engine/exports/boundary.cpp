// Turns an exception caught at the export boundary into a log line a person can act on.
#include "engine/exports/boundary.h"

#include <OgreException.h>

namespace exports {

void ReportFailure(const char* exportName, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Ogre::Exception& engineError) {
        // Built from the exception's own strings only: its full description also reads the source
        // file name, a pointer into the library that threw, which may be unloaded by now (a plug-in
        // that failed to start).
        core::LogError(exportName, engineError.getDescription() + " (in " + engineError.getSource() + ")");
    } catch (const std::exception& otherError) {
        core::LogError(exportName, otherError.what());
    } catch (...) {
        core::LogError(exportName, "an unknown exception was raised");
    }
}

}  // namespace exports
