// Frame statistics in the debug overlay, refreshed at the end of every frame.
#include "engine/core/example_frame_listener.h"

#include <OgreOverlay.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgreRenderWindow.h>
#include <OgreStringConverter.h>

#include "engine/core/debug_text.h"
#include "engine/core/engine_log.h"
#include "engine/core/frame_clock.h"
#include "engine/core/input_reader.h"

namespace core {

namespace {

// This overlay is looked up once, in the constructor. Without it the listener still runs and sets
// only the elements the resources define.
constexpr const char* kDebugOverlay = "Core/DebugOverlay";

// Width 0 adds no padding, and empty format flags give general notation.
std::string Rate(float framesPerSecond) {
    return Ogre::StringConverter::toString(framesPerSecond, 6, 0, ' ', std::ios::fmtflags(0));
}

// An element that the resources do not define is left out rather than stopping the frame.
void SetCaption(const char* elementName, const std::string& caption) {
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // The name is checked first, so that a missing element never reaches getOverlayElement.
    if (!overlays.hasOverlayElement(elementName)) return;
    overlays.getOverlayElement(elementName)->setCaption(caption);
}

}  // namespace

// This depends only on its arguments, so the captions can be built and checked without an overlay.
// The frame times and the triangle count print as their integer fields through to_string.
StatisticsCaptions CaptionsFor(const Ogre::RenderTarget::FrameStats& statistics, const std::string& debugText) {
    return StatisticsCaptions{
        "Average FPS: " + Rate(statistics.avgFPS),
        "Current FPS: " + Rate(statistics.lastFPS),
        "Best FPS: " + Rate(statistics.bestFPS) + " " + std::to_string(statistics.bestFrameTime) + " ms",
        "Worst FPS: " + Rate(statistics.worstFPS) + " " + std::to_string(statistics.worstFrameTime) + " ms",
        "Triangle Count: " + std::to_string(statistics.triangleCount),
        debugText,
    };
}

// InputDevicesOf hands back the window's shared devices, and this reader wraps them.
ExampleFrameListener::ExampleFrameListener(Ogre::RenderWindow& window, Ogre::Camera* camera)
    : window_(window),
      camera_(camera),
      debugOverlay_(Ogre::OverlayManager::getSingleton().getByName(kDebugOverlay)),
      input_(std::make_unique<core::InputReader>(core::InputDevicesOf(window))) {
    // The overlay is shown only here; frameEnded afterwards only changes the captions.
    if (debugOverlay_ != nullptr) {
        debugOverlay_->show();
    } else {
        LogError("ExampleFrameListener", std::string("no overlay \"") + kDebugOverlay +
                                             "\" in the resources: frame statistics are not shown");
    }
}

ExampleFrameListener::~ExampleFrameListener() = default;

bool ExampleFrameListener::frameEnded(const Ogre::FrameEvent& event) {
    // On a fixed or recorded clock the panel counts the frames' steps, not the real time they took.
    Ogre::RenderTarget::FrameStats statistics = window_.getStatistics();
    // steps_ keeps every given step across frames. Over then rebuilds the statistics from those
    // steps, starting from the window's own, so the rates follow the steps and not the wall clock.
    if (FrameStepsAreGiven()) {
        steps_.Add(event.timeSinceLastFrame);
        statistics = steps_.Over(statistics);
    }
    // A window with no debug text set gets an empty string, which clears the DebugText element.
    StatisticsCaptions captions = CaptionsFor(statistics, DebugTextOf(window_));
    SetCaption("Core/AverageFps", captions.averageFps);
    SetCaption("Core/CurrFps", captions.currentFps);
    SetCaption("Core/BestFps", captions.bestFps);
    SetCaption("Core/WorstFps", captions.worstFps);
    SetCaption("Core/NumTris", captions.triangles);
    SetCaption("Core/DebugText", captions.debugText);
    return true;
}

}  // namespace core
