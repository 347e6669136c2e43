// The frame clock: with QUILLON_FRAME_TIME, particles advance by the fixed step however long a frame
// really takes and whatever the host draws from std::rand, so that two runs draw the same pictures; a
// value that is no such step is reported and leaves the real clock.
#include <OgreControllerManager.h>
#include <OgreParticleSystem.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/engine_objects.h"
#include "tests/support/picture_similarity.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kFrameTime = "QUILLON_FRAME_TIME";

// How the host spends its time between frames in one run; on a fixed clock none of it may show.
enum class Host {
    Steady,
    SlowEveryFourthFrame,  // as a loaded machine, or a debugger, makes a frame take longer
    DrawsFromRand,         // a host with random numbers of its own, seeded from the time
};

// The two showcase fountains seen from the front after a second: the first sparks fall back as others rise.
bool RenderFountains(Host host, const std::string& picture) {
    if (InitOgre() != 1) return false;
    CreateSceneMan();
    const EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 4, 24);
    CameraLookAt(camera, 0, 2, 0);
    AttachParticleSystem(CreateSceneNode("Fountains"), CreateParticleSystem("Fountains", "Quillon/Showcase/Fountains"));
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (int frame = 0; frame < 60; ++frame) {
        if (host == Host::SlowEveryFourthFrame && frame % 4 == 0) std::this_thread::sleep_for(40ms);
        if (host == Host::DrawsFromRand) {
            for (int draw = std::rand() % 5; draw >= 0; --draw) std::rand();
        }
        if (Render3D() != 1) return false;
    }
    return SaveScreenshot(picture.c_str()) == 1;
}

// Each run starts an engine of its own, as a replay does: in a child process, whose exit status is 0
// when it wrote the picture.
int RenderFountainsInAChild(Host host, const std::string& picture, const char* frameTime) {
    const pid_t child = fork();
    if (child == 0) {
        setenv(kFrameTime, frameTime, 1);
        setenv("QUILLON_NO_CONFIG_DIALOG", "1", 1);
        std::_Exit(RenderFountains(host, picture) ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

int DifferingPixels(const testing_support::RgbPicture& a, const testing_support::RgbPicture& b) {
    int differing = 0;
    for (size_t i = 0; i + 2 < a.rgb.size() && i + 2 < b.rgb.size(); i += 3) {
        if (a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2]) ++differing;
    }
    return differing;
}

int LitPixels(const testing_support::RgbPicture& picture) {
    int lit = 0;
    for (size_t i = 0; i + 2 < picture.rgb.size(); i += 3) {
        if (picture.rgb[i] + picture.rgb[i + 1] + picture.rgb[i + 2] > 150) ++lit;
    }
    return lit;
}

using FrameClockRuns = EngineTest;

TEST_F(FrameClockRuns, DrawTheSameSparksHoweverLongTheirFramesTakeAndWhateverTheHostDrawsFromRand) {
    const std::string steady = (folder_.Path() / "steady.png").string();
    ASSERT_EQ(RenderFountainsInAChild(Host::Steady, steady, "0.0166667"), 0) << folder_.Read("Ogre.log");
    const testing_support::RgbPicture expected = testing_support::ReadPicture(steady);
    ASSERT_FALSE(expected.Empty());
    EXPECT_GT(LitPixels(expected), 500) << "no sparks to compare";

    for (auto [host, name] : {std::pair{Host::Steady, "steady again"}, {Host::SlowEveryFourthFrame, "slow frames"},
                              {Host::DrawsFromRand, "a host drawing from rand"}}) {
        const std::string again = (folder_.Path() / "again.png").string();
        ASSERT_EQ(RenderFountainsInAChild(host, again, "0.0166667"), 0) << name << "\n" << folder_.Read("Ogre.log");
        const testing_support::RgbPicture actual = testing_support::ReadPicture(again);
        ASSERT_EQ(actual.width, expected.width) << name;
        ASSERT_EQ(actual.height, expected.height) << name;
        EXPECT_EQ(DifferingPixels(actual, expected), 0) << name;
    }
}

// A value of QUILLON_FRAME_TIME and the step it fixes; 0 when frames must follow the real clock.
struct ClockCase {
    const char* value;
    float step;
};

void PrintTo(const ClockCase& clockCase, std::ostream* out) { *out << '"' << clockCase.value << '"'; }

class FrameClock : public EngineTest, public ::testing::WithParamInterface<ClockCase> {};

// Four frames, each after a pause the fixed clock must not see. "Quillon/TwoJets" emits 20 particles a
// second from each of its two emitters, evenly, from the second frame on: the engine's controllers, which
// move particles, take the first frame's number for one they have already seen.
TEST_P(FrameClock, FixesEachFramesStepOrReportsTheValueAndFollowsTheRealClock) {
    const ClockCase& clockCase = GetParam();
    ASSERT_EQ(setenv(kFrameTime, clockCase.value, 1), 0);
    ASSERT_NE(StartWithCamera(), 0u);
    AttachParticleSystem(CreateSceneNode("Jets"), CreateParticleSystem("Jets", "Quillon/TwoJets"));
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 4; ++frame) {
        std::this_thread::sleep_for(60ms);
        ASSERT_EQ(Render3D(), 1);
    }
    const float realSeconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    const float elapsed = Ogre::ControllerManager::getSingleton().getElapsedTime();
    const size_t particles = testing_support::ParticleSystemNamed("Jets").getNumParticles();
    const std::string complaint = std::string(kFrameTime) + "=\"" + clockCase.value + "\" is not a number of seconds";

    if (clockCase.step > 0) {
        EXPECT_EQ(elapsed, 4 * clockCase.step);
        EXPECT_EQ(particles, static_cast<size_t>(2 * 20 * 3 * clockCase.step));
        EXPECT_EQ(folder_.Read("Ogre.log").find(complaint), std::string::npos);
    } else {
        // The pauses alone take 0.18 s between the first frame and the last.
        EXPECT_GE(elapsed, 0.18f);
        EXPECT_LE(elapsed, realSeconds + 0.01f);
        EXPECT_NE(folder_.Read("Ogre.log").find(complaint + " above 0 (such as 0.0166667): frames follow the real clock"),
                  std::string::npos)
            << folder_.Read("Ogre.log");
    }
}

INSTANTIATE_TEST_SUITE_P(Values, FrameClock,
                         ::testing::Values(ClockCase{"0.25", 0.25f}, ClockCase{"2.5e-1", 0.25f}, ClockCase{"abc", 0},
                                           ClockCase{"0.25s", 0}, ClockCase{" 0.25", 0}, ClockCase{"-1", 0},
                                           ClockCase{"0", 0}, ClockCase{"1e-60", 0}, ClockCase{"nan", 0},
                                           ClockCase{"inf", 0}, ClockCase{"1e300", 0}));

}  // namespace
