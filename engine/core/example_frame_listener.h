// The frame listener that shows the window's frame statistics in the debug overlay and owns an
// unbuffered keyboard and mouse reader; the physics frame listener builds on it.
#pragma once

#include <OgreFrameListener.h>
#include <OgreRenderTarget.h>

#include <memory>
#include <string>

#include "engine/core/step_statistics.h"

namespace Ogre {
class Camera;
class Overlay;
class RenderWindow;
}  // namespace Ogre

namespace core {

class InputReader;

// The six texts of the debug overlay, by element name.
struct StatisticsCaptions {
    std::string averageFps;  // "Core/AverageFps"
    std::string currentFps;  // "Core/CurrFps"
    std::string bestFps;     // "Core/BestFps"
    std::string worstFps;    // "Core/WorstFps"
    std::string triangles;   // "Core/NumTris"
    std::string debugText;   // "Core/DebugText"
};

// Rates print in general notation with 6 significant digits ("60", "83.3333"), times and counts
// as plain integers.
StatisticsCaptions CaptionsFor(const Ogre::RenderTarget::FrameStats& statistics, const std::string& debugText);

class ExampleFrameListener : public Ogre::FrameListener {
public:
    // Shows "Core/DebugOverlay" when the resources define it. Only unbuffered input is supported:
    // the library never asks for buffered keys or mouse here.
    ExampleFrameListener(Ogre::RenderWindow& window, Ogre::Camera* camera);
    ~ExampleFrameListener() override;
    ExampleFrameListener(const ExampleFrameListener&) = delete;
    ExampleFrameListener& operator=(const ExampleFrameListener&) = delete;

    // Refreshes the overlay texts from the window's statistics; never asks the engine to stop.
    bool frameEnded(const Ogre::FrameEvent& event) override;

protected:
    Ogre::RenderWindow& Window() const { return window_; }
    Ogre::Camera* Camera() const { return camera_; }
    InputReader& Input() const { return *input_; }

private:
    Ogre::RenderWindow& window_;
    Ogre::Camera* camera_;
    Ogre::Overlay* debugOverlay_;
    std::unique_ptr<InputReader> input_;
    StepStatistics steps_;
};

}  // namespace core
