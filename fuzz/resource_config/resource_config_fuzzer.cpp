// libFuzzer target: any bytes as "resources.cfg", whose locations are added on an engine without a window.
// The reader must add its locations or raise a run-time error, never touch memory it does not own.
// Locations name folders and archives relative to the current folder, which scripts/fuzz.sh makes the
// target's own run folder.
#include <OgreResourceGroupManager.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/content_problems.h"
#include "engine/core/resource_locations.h"
#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/headless_engine.h"
#include "platform/runtime_error.h"

namespace {

const fuzz_support::ScratchFile& ConfigFile() {
    static const fuzz_support::ScratchFile file("resources.cfg");
    return file;
}

bool IsBuiltIn(const std::string& group) {
    return group == Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME ||
           group == Ogre::ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME ||
           group == Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME;
}

// Each input starts from the engine's own groups without locations, so that inputs do not add up.
void ForgetLocations() {
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const std::string& group : groups.getResourceGroups()) {
        std::vector<std::string> names;
        for (const auto& location : groups.getResourceLocationList(group)) names.push_back(location.archive->getName());
        for (const std::string& name : names) groups.removeResourceLocation(name, group);
        if (!IsBuiltIn(group)) groups.destroyResourceGroup(group);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::HeadlessRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        core::AddResourceLocations(ConfigFile().Hold(data, size));
    } catch (const platform::RuntimeError&) {
        // An archive type the engine does not know is refused with a message naming the setting.
    }
    // A folder that does not exist is kept as a problem for the call's door, which this program is.
    core::TakeContentProblems();
    ForgetLocations();
    return 0;
}
