// Frame rendering driven by the host, one frame per call.
#include "engine/core/frame.h"

#include <OgreFrameListener.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/content_problems.h"
#include "engine/core/engine_state.h"
#include "engine/core/frame_clock.h"
#include "engine/core/repeatable_random.h"
#include "engine/core/scene_reach.h"
#include "engine/core/window_messages.h"
#include "engine/imaging/codecs.h"
#include "platform/runtime_error.h"
#include "recording/session.h"

namespace core {

namespace {

// The seconds since the previous frame by the real clock; 0 for the first.
float MeasuredStep() {
    using Clock = std::chrono::steady_clock;
    static std::optional<Clock::time_point> previous;
    const Clock::time_point now = Clock::now();
    const float step = previous ? std::chrono::duration<float>(now - *previous).count() : 0.0f;
    previous = now;
    return step;
}

// The events of one frame. On the real clock the root times each of them itself; on a fixed clock
// every one says that the fixed step has passed since the last frame, all of it by frame-started,
// however long the frame really takes. A recording writes each frame's step down, and a replay
// gives the frame the recorded one. The frame-time controller that moves particles and animated
// materials, and every frame listener, read their time from these events.
class FrameEvents {
public:
    explicit FrameEvents(Ogre::Root& root) : root_(root), given_(FrameStepsAreGiven()) {
        if (!given_) return;
        const float step = FixedFrameTime() > 0 ? FixedFrameTime() : MeasuredStep();
        event_.timeSinceLastFrame = event_.timeSinceLastEvent = recording::FrameStep(step);
    }
    // Particle systems switch the random draws to streams of their own as they update; what the host
    // makes between frames draws from the shared stream, not from whichever system happened to be last.
    ~FrameEvents() {
        if (State().repeatableRandom != nullptr) State().repeatableRandom->DrawShared();
    }
    FrameEvents(const FrameEvents&) = delete;
    FrameEvents& operator=(const FrameEvents&) = delete;

    bool Started() {
        if (!given_) return root_._fireFrameStarted();
        const bool goOn = root_._fireFrameStarted(event_);
        event_.timeSinceLastEvent = 0;
        return goOn;
    }
    void UpdateRenderTargets() { given_ ? root_._updateAllRenderTargets(event_) : root_._updateAllRenderTargets(); }
    bool Ended() { return given_ ? root_._fireFrameEnded(event_) : root_._fireFrameEnded(); }

private:
    Ogre::Root& root_;
    const bool given_;
    Ogre::FrameEvent event_;
};

}  // namespace

int RenderFrame() {
    Ogre::Root& root = RequireRoot();
    // A host process on Linux has no message loop of its own: without this, resizes and the close
    // button are never seen.
    if (Ogre::RenderWindow* window = State().window) {
        DispatchWindowMessages(*window);
        CheckFrameHasCamera();
    }
    FrameEvents events(root);
    if (!events.Started()) return -1;
    // After frame-started, whose listeners move nodes; frame-ended still pairs with it when refused.
    try {
        if (Ogre::RenderWindow* window = State().window) RequireFrameWithinReach(root, *window);
    } catch (...) {
        events.Ended();
        throw;
    }
    events.UpdateRenderTargets();
    const bool goOn = events.Ended();
    recording::FrameEnded();
    return goOn ? 1 : -1;
}

int DisplayWidth() {
    return static_cast<int>(RequireWindow().getWidth());
}

int DisplayHeight() {
    return static_cast<int>(RequireWindow().getHeight());
}

int SaveScreenshot(const char* fileName) {
    if (fileName == nullptr || *fileName == 0) throw platform::RuntimeError("no file name for the screenshot");
    if (!imaging::WritesPictureNamed(fileName)) {
        throw platform::RuntimeError("cannot write the screenshot \"" + std::string(fileName) +
                                     "\": its name must end in " + imaging::WrittenPictureExtensions());
    }
    Ogre::RenderWindow& window = RequireWindow();
    // The engine reads the window's contents through its first viewport, and ends the process without one.
    if (window.getNumViewports() == 0) {
        throw platform::RuntimeError("no camera shows anything in the window yet: call InitCamera before SaveScreenshot");
    }
    window.writeContentsToFile(fileName);
    return 1;
}

}  // namespace core
