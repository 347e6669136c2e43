// The frame clock: with QUILLON_FRAME_TIME, particles advance by the fixed step however long a frame
// really takes, whatever the host draws from std::rand and wherever its particle systems lie in memory,
// so that two runs draw the same pictures; a value that is no such step is reported and leaves the real clock.
#include <OgreControllerManager.h>
#include <OgreParticleAffector.h>
#include <OgreParticleEmitter.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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

// Bursts of sparks that draw random numbers at every step: as they are made (how long each emits),
// as they are updated (an affector shakes their directions) and as they emit.
constexpr const char* kShakenBursts = "ShakenBursts";

void MakeShakenBursts() {
    Ogre::ParticleSystemManager& systems = Ogre::ParticleSystemManager::getSingleton();
    Ogre::ParticleSystem& shaken = *systems.createTemplate(kShakenBursts, Ogre::RGN_DEFAULT);
    shaken = *systems.getTemplate("Quillon/Sparks");
    shaken.getEmitter(0)->setDuration(0.1f, 0.3f);
    shaken.addAffector("DirectionRandomiser")->setParameter("randomness", "20");
}

// Three bursts that the host makes one a frame, a few frames into the run, at three places, as where
// things collide. Before it attaches each, the host frees one of three small blocks of its own, in
// `freeOrder`: the controllers that the engine makes to update the systems take freed space, so that
// the order of the systems in memory changes with the host's.
bool RenderBursts(const std::array<int, 3>& freeOrder, const std::string& picture) {
    if (InitOgre() != 1) return false;
    CreateSceneMan();
    const EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 3, 16);
    CameraLookAt(camera, 0, 1, 0);
    MakeShakenBursts();
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int block = 0; block < 3; ++block) blocks.push_back(std::make_unique<char[]>(64));
    for (int frame = 0; frame < 30; ++frame) {
        if (const int burst = frame - 5; burst >= 0 && burst < 3) {
            const std::string name = "Burst" + std::to_string(burst);
            const EngineHandle node = CreateSceneNode(name.c_str());
            PositionNode(node, static_cast<float>(5 * (burst - 1)), 0, 0);
            const EngineHandle system = CreateParticleSystem(name.c_str(), kShakenBursts);
            blocks[static_cast<size_t>(freeOrder[static_cast<size_t>(burst)])].reset();
            AttachParticleSystem(node, system);
        }
        if (Render3D() != 1) return false;
    }
    return SaveScreenshot(picture.c_str()) == 1;
}

// Each run starts an engine of its own, as a replay does: in a child process, whose exit status is 0
// when `render` wrote its picture.
int RenderInAChild(const std::function<bool()>& render, const char* frameTime) {
    const pid_t child = fork();
    if (child == 0) {
        setenv(kFrameTime, frameTime, 1);
        setenv("QUILLON_NO_CONFIG_DIALOG", "1", 1);
        std::_Exit(render() ? 0 : 1);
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
    ASSERT_EQ(RenderInAChild([&] { return RenderFountains(Host::Steady, steady); }, "0.0166667"), 0)
        << folder_.Read("Ogre.log");
    const testing_support::RgbPicture expected = testing_support::ReadPicture(steady);
    ASSERT_FALSE(expected.Empty());
    EXPECT_GT(LitPixels(expected), 500) << "no sparks to compare";

    for (auto [host, name] : {std::pair{Host::Steady, "steady again"}, {Host::SlowEveryFourthFrame, "slow frames"},
                              {Host::DrawsFromRand, "a host drawing from rand"}}) {
        const std::string again = (folder_.Path() / "again.png").string();
        ASSERT_EQ(RenderInAChild([&, host = host] { return RenderFountains(host, again); }, "0.0166667"), 0)
            << name << "\n" << folder_.Read("Ogre.log");
        const testing_support::RgbPicture actual = testing_support::ReadPicture(again);
        ASSERT_EQ(actual.width, expected.width) << name;
        ASSERT_EQ(actual.height, expected.height) << name;
        EXPECT_EQ(DifferingPixels(actual, expected), 0) << name;
    }
}

// The engine updates particle systems in an order of its own that changes from run to run; each must
// still emit the same sparks.
TEST_F(FrameClockRuns, DrawTheSameSparksFromSeveralSystemsMadeDuringTheRun) {
    const std::string first = (folder_.Path() / "first.png").string();
    ASSERT_EQ(RenderInAChild([&] { return RenderBursts({0, 1, 2}, first); }, "0.0166667"), 0)
        << folder_.Read("Ogre.log");
    const testing_support::RgbPicture expected = testing_support::ReadPicture(first);
    ASSERT_FALSE(expected.Empty());
    EXPECT_GT(LitPixels(expected), 500) << "no sparks to compare";

    for (const std::array<int, 3>& freeOrder : {std::array{2, 1, 0}, std::array{1, 2, 0}, std::array{2, 0, 1}}) {
        const std::string again = (folder_.Path() / "again.png").string();
        ASSERT_EQ(RenderInAChild([&] { return RenderBursts(freeOrder, again); }, "0.0166667"), 0)
            << folder_.Read("Ogre.log");
        const testing_support::RgbPicture actual = testing_support::ReadPicture(again);
        ASSERT_EQ(actual.width, expected.width);
        ASSERT_EQ(actual.height, expected.height);
        EXPECT_EQ(DifferingPixels(actual, expected), 0)
            << "blocks freed in the order " << freeOrder[0] << freeOrder[1] << freeOrder[2];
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
