// The statistics listener: caption texts, and the overlay it shows and refreshes in a running engine.
#include "engine/core/example_frame_listener.h"

#include <OgreOverlay.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OgreRoot.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/debug_text.h"
#include "engine/core/frame.h"
#include "tests/engine/internal_engine_fixture.h"

namespace {

// Value-initialised, so fields not set here read as zero.
Ogre::RenderTarget::FrameStats Statistics(float last, float average, float best, float worst,
                                          unsigned long bestMs, unsigned long worstMs, size_t triangles) {
    Ogre::RenderTarget::FrameStats statistics{};
    statistics.lastFPS = last;
    statistics.avgFPS = average;
    statistics.bestFPS = best;
    statistics.worstFPS = worst;
    statistics.bestFrameTime = bestMs;
    statistics.worstFrameTime = worstMs;
    statistics.triangleCount = triangles;
    return statistics;
}

// Rates print like a stream's default: 59.87654 becomes 59.8765 and 1234567 becomes 1.23457e+06;
// each extreme rate is followed by its frame time in ms, and the second argument passes through to
// debugText unchanged.
TEST(StatisticsCaptions, PrintRatesWithSixSignificantDigits) {
    struct Case {
        Ogre::RenderTarget::FrameStats statistics;
        core::StatisticsCaptions expected;
    };
    const Case cases[] = {
        {Statistics(60, 60, 60, 60, 16, 16, 12),
         {"Average FPS: 60", "Current FPS: 60", "Best FPS: 60 16 ms", "Worst FPS: 60 16 ms", "Triangle Count: 12",
          "debug"}},
        {Statistics(59.87654f, 61.5f, 83.33333f, 0.5f, 12, 2000, 1234567),
         {"Average FPS: 61.5", "Current FPS: 59.8765", "Best FPS: 83.3333 12 ms", "Worst FPS: 0.5 2000 ms",
          "Triangle Count: 1234567", "debug"}},
        {Statistics(1234567.0f, 0, 0, 0, 0, 0, 0),
         {"Average FPS: 0", "Current FPS: 1.23457e+06", "Best FPS: 0 0 ms", "Worst FPS: 0 0 ms",
          "Triangle Count: 0", "debug"}},
    };
    for (const Case& c : cases) {
        core::StatisticsCaptions captions = core::CaptionsFor(c.statistics, "debug");
        EXPECT_EQ(captions.averageFps, c.expected.averageFps);
        EXPECT_EQ(captions.currentFps, c.expected.currentFps);
        EXPECT_EQ(captions.bestFps, c.expected.bestFps);
        EXPECT_EQ(captions.worstFps, c.expected.worstFps);
        EXPECT_EQ(captions.triangles, c.expected.triangles);
        EXPECT_EQ(captions.debugText, c.expected.debugText);
    }
}

using StatisticsListener = InternalEngineTest;

// The overlay elements the listener fills, each checked to exist before a listener is made.
const char* const kElements[] = {"Core/CurrFps", "Core/AverageFps", "Core/BestFps",
                                 "Core/WorstFps", "Core/NumTris",    "Core/DebugText"};

std::string Caption(const char* element) {
    return Ogre::OverlayManager::getSingleton().getOverlayElement(element)->getCaption();
}

// The overlay starts hidden; making the listener is what shows it.
TEST_F(StatisticsListener, ShowsTheDebugOverlayAndRefreshesItEveryFrame) {
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName("Core/DebugOverlay");
    ASSERT_NE(overlay, nullptr);
    for (const char* element : kElements) {
        EXPECT_TRUE(Ogre::OverlayManager::getSingleton().hasOverlayElement(element)) << element;
    }
    EXPECT_FALSE(overlay->isVisible());

    core::ExampleFrameListener listener(Window(), &Camera());
    EXPECT_TRUE(overlay->isVisible());
    Ogre::Root::getSingleton().addFrameListener(&listener);
    // Three rendered frames give the window statistics for the captions to be built from.
    for (int frame = 0; frame < 3; ++frame) ASSERT_EQ(core::RenderFrame(), 1);

    // Built with an empty debug text, because no window text has been set yet.
    core::StatisticsCaptions expected = core::CaptionsFor(Window().getStatistics(), "");
    EXPECT_EQ(Caption("Core/CurrFps"), expected.currentFps);
    EXPECT_EQ(Caption("Core/AverageFps"), expected.averageFps);
    EXPECT_EQ(Caption("Core/BestFps"), expected.bestFps);
    EXPECT_EQ(Caption("Core/WorstFps"), expected.worstFps);
    EXPECT_EQ(Caption("Core/NumTris"), expected.triangles);
    EXPECT_EQ(Caption("Core/DebugText"), "");

    // The window's debug text shows from the next frame end on.
    core::SetDebugText(Window(), "hello from the window");
    EXPECT_EQ(Caption("Core/DebugText"), "");
    ASSERT_EQ(core::RenderFrame(), 1);
    EXPECT_EQ(Caption("Core/DebugText"), "hello from the window");

    Ogre::Root::getSingleton().removeFrameListener(&listener);
}

class StatisticsOnAFixedClock : public InternalEngineTest {
protected:
    // A fixed step of 0.02 s is 50 frames a second and 20 ms a frame.
    StatisticsOnAFixedClock() { setenv("QUILLON_FRAME_TIME", "0.02", 1); }
};

TEST_F(StatisticsOnAFixedClock, ShowTheRatesOfTheStepHoweverLongTheFramesTake) {
    core::ExampleFrameListener listener(Window(), &Camera());
    Ogre::Root::getSingleton().addFrameListener(&listener);
    // Frames sleep 0, 30 and 60 ms before rendering, yet every rate reads 50 and every time 20 ms,
    // so the captions follow the fixed step, not the real clock.
    for (int frame = 0; frame < 3; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30 * frame));
        ASSERT_EQ(core::RenderFrame(), 1);
    }
    EXPECT_EQ(Caption("Core/CurrFps"), "Current FPS: 50");
    EXPECT_EQ(Caption("Core/AverageFps"), "Average FPS: 50");
    EXPECT_EQ(Caption("Core/BestFps"), "Best FPS: 50 20 ms");
    EXPECT_EQ(Caption("Core/WorstFps"), "Worst FPS: 50 20 ms");
    // The triangle count does not depend on the clock, so it is checked against the window's own
    // statistics.
    EXPECT_EQ(Caption("Core/NumTris"), core::CaptionsFor(Window().getStatistics(), "").triangles);
    Ogre::Root::getSingleton().removeFrameListener(&listener);
}

}  // namespace
