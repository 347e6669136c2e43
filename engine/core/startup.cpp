// Brings the rendering engine up from "plugins.cfg", "ogre.cfg" and "resources.cfg".
#include "engine/core/startup.h"

#include <OgreBitesConfigDialog.h>
#include <OgreLogManager.h>
#include <OgreOverlaySystem.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreWindowEventUtilities.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/content_problems.h"
#include "engine/core/engine_state.h"
#include "engine/core/frame_clock.h"
#include "engine/core/resource_locations.h"
#include "engine/core/window_messages.h"
#include "engine/core/input_reader.h"
#include "engine/imaging/codecs.h"
#include "platform/runtime_error.h"

namespace core {

namespace {

constexpr const char* kPluginsFile = "plugins.cfg";
constexpr const char* kConfigFile = "ogre.cfg";
constexpr const char* kLogFile = "Ogre.log";
constexpr const char* kResourcesFile = "resources.cfg";
constexpr const char* kWindowTitle = "OGRE Render Window";
constexpr const char* kSkipDialogVariable = "QUILLON_NO_CONFIG_DIALOG";

// The dialog and the window both need an X display; without one the toolkit behind the dialog
// would end the process instead of failing. The connection stays open until the engine has its
// own: an X server whose last client leaves resets itself and refuses connections meanwhile.
class DisplayProbe {
public:
    DisplayProbe() : display_(XOpenDisplay(nullptr)) {
        if (display_ == nullptr) {
            throw platform::RuntimeError("cannot open the X display \"" + std::string(XDisplayName(nullptr)) +
                                         "\": set DISPLAY or start Xvfb");
        }
    }
    ~DisplayProbe() { XCloseDisplay(display_); }
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

private:
    Display* display_;
};

void RequirePluginsFile() {
    if (!std::filesystem::exists(kPluginsFile)) {
        throw platform::RuntimeError(std::string("\"") + kPluginsFile + "\" not found in " +
                                     std::filesystem::current_path().string() + ": no render system to start");
    }
}

// Runs with no one at the screen set QUILLON_NO_CONFIG_DIALOG=1: the dialog would wait for ever.
bool ConfigDialogSkipped() {
    const char* value = std::getenv(kSkipDialogVariable);
    return value != nullptr && std::string(value) == "1";
}

// The settings of ogre.cfg, as accepted in the dialog or as they stand; false when the user cancelled.
bool Configure(Ogre::Root& root) {
    if (!ConfigDialogSkipped()) return root.showConfigDialog(OgreBites::getNativeConfigDialog());
    if (!root.restoreConfig()) {
        throw platform::RuntimeError(std::string(kSkipDialogVariable) + "=1 skips the configuration dialog, but \"" +
                                     kConfigFile + "\" in " + std::filesystem::current_path().string() +
                                     " is missing or names no render system that \"" + kPluginsFile + "\" loads");
    }
    return true;
}

// The engine's own log without echo to standard output, so that the host's console stays the host's.
void OpenEngineLog() {
    if (Ogre::LogManager::getSingletonPtr() != nullptr) return;
    auto* logs = new Ogre::LogManager();
    logs->createLog(kLogFile, true, false, false);
}

// A material that replaces its passes leaves the old ones in a list of the engine's, to be deleted when
// the next frame is drawn. The engine is never shut down, and the list's own static destruction at exit
// would drop whatever is still waiting: delete it when the process ends, before that.
void DeleteReplacedPassesAtExit() {
    static struct Sweeper {
        Sweeper() = default;
        Sweeper(const Sweeper&) = delete;
        Sweeper& operator=(const Sweeper&) = delete;
        ~Sweeper() { Ogre::Pass::processPendingPassUpdates(); }
    } sweeper;
}

}  // namespace

int StartEngine() {
    EngineState& state = State();
    if (state.root != nullptr) throw platform::RuntimeError("the engine is already started");
    OpenEngineLog();
    DisplayProbe display;
    RequirePluginsFile();

    state.root = new Ogre::Root(kPluginsFile, kConfigFile, kLogFile);
    WatchContentProblems();
    StartFrameClock();
    DeleteReplacedPassesAtExit();
    if (state.root->getAvailableRenderers().empty()) {
        throw platform::RuntimeError(std::string("\"") + kPluginsFile + "\" loads no render system");
    }
    // Before the dialog, whose picture is a PNG file.
    imaging::UsePictureCodecs();
    if (!Configure(*state.root)) return -1;

    AddResourceLocations(kResourcesFile);
    // Overlays need their system before the window exists.
    state.overlaySystem = new Ogre::OverlaySystem();
    state.window = state.root->initialise(true, kWindowTitle);
    // Resizes and the close button arrive as X messages that only the pump dispatches.
    OgreBites::WindowEventUtilities::_addRenderWindow(state.window);
    AcceptCloseRequests(*state.window);
    state.unbufferedInput = new core::InputReader(core::InputDevicesOf(*state.window));
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    return 1;
}

}  // namespace core
