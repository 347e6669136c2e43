// The host's clock on the engine's frame clock: with QUILLON_FRAME_TIME it is the frames rendered
// through the host times the step, so that bursts switch at the same frame in every run; unset, or set
// to a value the engine refuses, it is the system's steady clock, as it always was.
#include "host/scene/host_clock.h"

#include <cstdlib>
#include <limits>
#include <string>

#include "host/binding/host_globals.h"
#include "host/scene/particles.h"
#include "host/scene/scene.h"
#include "platform/clock.h"
#include "tests/host/scene/scene_test_fixture.h"

namespace {

class HostClockTest : public SceneObjectTest {
protected:
    // The clock as QUILLON_FRAME_TIME sets it; unset for nullptr.
    void FrameTime(const char* value) {
        value != nullptr ? setenv("QUILLON_FRAME_TIME", value, 1) : unsetenv("QUILLON_FRAME_TIME");
        host::UseClock(nullptr);
    }
    ~HostClockTest() override { FrameTime(nullptr); }

    static void RenderFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) host::Scene::Render();
    }
};

struct FixedClock {
    const char* frameTime;
    double milliseconds;  // a frame's step
};

TEST_F(HostClockTest, OnAFixedFrameTimeMovesOnByTheStepWithEveryFrameRendered) {
    const FixedClock clocks[] = {{"0.02", 20}, {"0.0166667", 16.6667}, {"1e-3", 1}};
    for (const FixedClock& clock : clocks) {
        FrameTime(clock.frameTime);
        const std::int64_t start = host::Now();
        EXPECT_EQ(host::Now(), start) << clock.frameTime << ": the clock moved between frames";
        for (int frames : {1, 15, 300}) {
            const std::int64_t before = host::Now();
            RenderFrames(frames);
            // Whole milliseconds of the frames' time, counted from the frames at the start.
            EXPECT_NEAR(static_cast<double>(host::Now() - before), frames * clock.milliseconds, 1.0)
                << clock.frameTime << ", " << frames << " frames";
        }
    }
}

TEST_F(HostClockTest, OnTheLargestFixedFrameTimeStopsFarBeyondAnyInterval) {
    FrameTime("3.4e38");
    RenderFrames(2);
    const std::int64_t latest = host::Now();
    EXPECT_GE(latest, std::numeric_limits<std::int64_t>::max() / 4);
    RenderFrames(2);
    EXPECT_EQ(host::Now(), latest);
}

TEST_F(HostClockTest, WithoutAFixedFrameTimeReadsTheSystemsClockHoweverManyFramesAreRendered) {
    // The engine's own reading: any of these leaves frames on the real clock.
    for (const char* frameTime : {static_cast<const char*>(nullptr), "", "abc", "0", "-1", "nan", "0.02s", "1e39"}) {
        FrameTime(frameTime);
        const std::string which = frameTime != nullptr ? "\"" + std::string(frameTime) + "\"" : "unset";
        for (int frames : {0, 300}) {
            RenderFrames(frames);
            const std::int64_t before = platform::Milliseconds();
            const std::int64_t now = host::Now();
            const std::int64_t after = platform::Milliseconds();
            EXPECT_GE(now, before) << which << " after " << frames << " frames";
            EXPECT_LE(now, after) << which << " after " << frames << " frames";
        }
    }
}

// The demo's sparks: a burst that emits for 250 ms stops at the same frame however long frames take.
TEST_F(HostClockTest, ABurstOnAFixedFrameTimeStopsEmittingAtTheSameFrame) {
    struct Case {
        const char* frameTime;
        int lastFrameEmitting;  // after which many frames rendered the emitter is still on
    };
    for (const Case& test : {Case{"0.0166667", 14}, Case{"0.02", 12}, Case{"0.1", 2}}) {
        FrameTime(test.frameTime);
        binding::Globals().bursts.clear();
        engine_.Answer("GetEmitter", {302});
        host::ParticleBurst::Create(0, 0, 0, "Quillon/Sparks", 250, 1500);
        for (int frame = 0; frame <= test.lastFrameEmitting + 1; ++frame) {
            engine_.Forget();
            host::ParticleBurst::UpdateAll();
            const char* expected = frame <= test.lastFrameEmitting ? "EmitterState(302, 1)" : "EmitterState(302, 0)";
            EXPECT_EQ(engine_.CallsTo("EmitterState"), std::vector<std::string>{expected})
                << test.frameTime << ", after " << frame << " frames";
            host::Scene::Render();
        }
    }
}

}  // namespace
