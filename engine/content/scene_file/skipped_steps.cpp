// Reasons of skipped scene file steps, worded for the person who wrote the file.
#include "engine/content/scene_file/skipped_steps.h"

#include <OgreException.h>

#include "engine/core/engine_log.h"

namespace content::scene_file {

namespace {

std::string ReasonOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Ogre::Exception& engineError) {
        return engineError.getDescription();
    } catch (const std::exception& otherError) {
        return otherError.what();
    } catch (...) {
        return "an unknown exception was raised";
    }
}

}  // namespace

void ReportSkipped(const std::string& what, const std::exception_ptr& error) {
    core::LogError("oSceneLoader", what + " skipped: " + ReasonOf(error));
}

}  // namespace content::scene_file
