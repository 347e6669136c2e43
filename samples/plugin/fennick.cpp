// How a plug-in brings the rendering engine up on its own, with nothing of Quillon.
#include <OIS.h>
#include <OgreBitesConfigDialog.h>
#include <OgreConfigFile.h>
#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/imaging/codecs.h"
#include "samples/plugin/fennick.h"

namespace {

// The input reader lives for the rest of the process, as the root does through its singleton.
OIS::InputManager* inputReader = nullptr;

void AddResourceLocations(const char* configFile) {
    Ogre::ConfigFile config;
    config.load(configFile, "\t:=", true);
    for (const auto& [group, settings] : config.getSettingsBySection()) {
        for (const auto& [archiveType, location] : settings) {
            Ogre::ResourceGroupManager::getSingleton().addResourceLocation(location, archiveType, group, false);
        }
    }
}

// The keyboard and mouse of the window, read by polling, as the engine's own input reader did.
void OpenInputReader(Ogre::RenderWindow& window) {
    std::size_t handle = 0;
    window.getCustomAttribute("WINDOW", &handle);
    OIS::ParamList parameters{
        {"WINDOW", std::to_string(handle)},
        {"x11_keyboard_grab", "false"},
        {"x11_mouse_grab", "false"},
        {"x11_mouse_hide", "false"},
    };
    inputReader = OIS::InputManager::createInputSystem(parameters);
    inputReader->createInputObject(OIS::OISKeyboard, false);
    inputReader->createInputObject(OIS::OISMouse, false);
}

void ReportFailure(const std::string& message) {
    std::string line = "Fennick: Test2: " + message;
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr()) logs->logMessage(line, Ogre::LML_CRITICAL);
    std::fprintf(stderr, "%s\n", line.c_str());
}

int32_t StartEngine() {
    // The engine's memory tracker that once took a tag here ("main", line 25, "Test2") is gone from
    // OGRE 1.12, so the root is simply made.
    if (Ogre::LogManager::getSingletonPtr() == nullptr) {
        // Without echo to standard output, so that the host's console stays the host's.
        (new Ogre::LogManager())->createLog("Ogre.log", true, false, false);
    }
    auto* root = new Ogre::Root("plugins.cfg", "ogre.cfg", "Ogre.log");
    if (root->getAvailableRenderers().empty()) {
        throw std::runtime_error("\"plugins.cfg\" loads no render system");
    }
    // The dialog's picture is a PNG file.
    imaging::UsePictureCodecs();
    if (!root->showConfigDialog(OgreBites::getNativeConfigDialog())) return -1;
    AddResourceLocations("resources.cfg");
    Ogre::RenderWindow* window = root->initialise(true, "OGRE Render Window");
    root->createSceneManager(Ogre::ST_GENERIC, "GenericSMInstance");
    OpenInputReader(*window);
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    // The root, window, scene manager and input reader stay alive for the rest of the process.
    return 1;
}

}  // namespace

// A host in another language cannot catch a C++ exception: an engine error is logged and answers -1,
// as a cancelled start does.
int32_t Test2(int32_t) {
    try {
        return StartEngine();
    } catch (const Ogre::Exception& error) {
        ReportFailure(error.getFullDescription());
    } catch (const std::exception& error) {
        ReportFailure(error.what());
    }
    return -1;
}
