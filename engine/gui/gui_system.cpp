// GUI start-up on CEGUI's OGRE renderer, with its data found through the engine's resource groups.
#include "engine/gui/gui_system.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <OgreException.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>

#include "engine/core/engine_state.h"
#include "platform/runtime_error.h"

namespace gui {

namespace {

constexpr const char* kSchemeFile = "TaharezLook.scheme";
constexpr const char* kCursorImage = "TaharezLook/MouseArrow";
constexpr const char* kFontFile = "Tahoma-12.font";
constexpr const char* kFont = "Tahoma-12";
constexpr const char* kRootWindowName = "Sheet";

GuiObjects& Objects() {
    static GuiObjects objects;
    return objects;
}

CEGUI::GUIContext& Context() {
    return CEGUI::System::getSingleton().getDefaultGUIContext();
}

// The engine's resource groups of resources.cfg, one per kind of GUI data.
void UseResourceGroups() {
    CEGUI::Scheme::setDefaultResourceGroup("schemes");
    CEGUI::ImageManager::setImagesetDefaultResourceGroup("imagesets");
    CEGUI::Font::setDefaultResourceGroup("fonts");
    CEGUI::WidgetLookManager::setDefaultResourceGroup("looknfeels");
    CEGUI::WindowManager::setDefaultResourceGroup("layouts");
    CEGUI::XMLParser* parser = CEGUI::System::getSingleton().getXMLParser();
    if (parser->isPropertyPresent("SchemaDefaultResourceGroup")) {
        parser->setProperty("SchemaDefaultResourceGroup", "xml_schemas");
    }
}

// The cursor starts under the system pointer; from then on it follows the pointer's movement.
void PlaceCursorAtPointer(Ogre::RenderWindow& window) {
    core::PointerPosition pointer = core::InputDevicesOf(window).SettledPointer();
    Context().injectMousePosition(static_cast<float>(pointer.x), static_cast<float>(pointer.y));
}

void LogToGui(const std::string& message) {
    if (CEGUI::Logger* log = CEGUI::Logger::getSingletonPtr()) log->logEvent("Quillon: " + message, CEGUI::Errors);
}

// Engine errors (a missing scheme or font file) are not the GUI's own, so its log would not show them.
void ReportToGuiLog(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CEGUI::Exception&) {
        // The GUI logged it when it raised it.
    } catch (const Ogre::Exception& engineError) {
        LogToGui(engineError.getFullDescription());
    } catch (const std::exception& otherError) {
        LogToGui(otherError.what());
    } catch (...) {
        LogToGui("the GUI could not start");
    }
}

void StopGui() {
    GuiObjects& objects = Objects();
    objects.frameListener.reset();
    if (objects.renderer != nullptr) CEGUI::OgreRenderer::destroySystem();
    objects = GuiObjects{};
}

}  // namespace

int StartGui(Ogre::Camera* camera) {
    GuiObjects& objects = Objects();
    if (objects.renderer != nullptr) throw platform::RuntimeError("the GUI is already started");
    Ogre::Root& root = core::RequireRoot();
    Ogre::RenderWindow& window = core::RequireWindow();
    // CEGUI 0.8's renderer draws after the whole scene in a frame listener of its own; the render
    // queue, quad count and scene manager of older renderers have no counterpart there.
    try {
        objects.renderer = &CEGUI::OgreRenderer::bootstrapSystem(window);
        CEGUI::Logger::getSingleton().setLoggingLevel(CEGUI::Informative);
        // Every press is a press: two quick clicks on a button are two clicks, not a double click
        // that the button would ignore.
        Context().setMouseClickEventGenerationEnabled(false);
        UseResourceGroups();
        CEGUI::SchemeManager::getSingleton().createFromFile(kSchemeFile, "");
        Context().getMouseCursor().setDefaultImage(kCursorImage);
        CEGUI::FontManager::getSingleton().createFromFile(kFontFile);
        Context().setDefaultFont(kFont);
        CEGUI::Window* sheet = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", kRootWindowName);
        Context().setRootWindow(sheet);
        PlaceCursorAtPointer(window);
        objects.frameListener = std::make_unique<GuiFrameListener>(window, camera, *objects.renderer);
        root.addFrameListener(objects.frameListener.get());
        objects.rootWindow = sheet;
        objects.windowNames.insert(kRootWindowName);
    } catch (...) {
        ReportToGuiLog(std::current_exception());
        StopGui();
        throw;
    }
    return 1;
}

GuiObjects& RequireGui() {
    if (Objects().rootWindow == nullptr) throw platform::RuntimeError("the GUI is not started: call InitGui first");
    return Objects();
}

float CursorX() {
    RequireGui();
    return Context().getMouseCursor().getPosition().d_x;
}

float CursorY() {
    RequireGui();
    return Context().getMouseCursor().getPosition().d_y;
}

DisplaySize RequireDisplaySize() {
    const CEGUI::Sizef& display = RequireGui().renderer->getDisplaySize();
    return DisplaySize{display.d_width, display.d_height};
}

}  // namespace gui
