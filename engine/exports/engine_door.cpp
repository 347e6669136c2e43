// The door of libQuillon.so: failures go to "Ogre.log" and standard error.
#include <CEGUI/Exceptions.h>
#include <OgreException.h>

#include "engine/core/content_problems.h"
#include "engine/core/engine_log.h"
#include "engine/exports/door.h"
#include "recording/session.h"

namespace exports {

namespace {

void Report(const char* exportName, const std::string& reason) {
    core::LogError(exportName, reason);
    recording::NoteRefusal(exportName, reason);
}

// Built from the exception's own strings only: its full description also reads the source file
// name, a pointer into the library that threw, which may be unloaded by now (a plug-in that failed
// to start).
std::string DescribeEngineError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Ogre::Exception& engineError) {
        return engineError.getDescription() + " (in " + engineError.getSource() + ")";
    } catch (const CEGUI::Exception& guiError) {
        return guiError.getMessage().c_str();
    } catch (...) {
        return "";
    }
}

}  // namespace

platform::ExportDoor& Door() {
    static platform::ExportDoor& door =
        *new platform::ExportDoor(Report, DescribeEngineError, core::TakeContentProblems);
    return door;
}

}  // namespace exports
