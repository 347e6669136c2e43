// Particle bursts against a clock the test sets: when they emit and when they leave the burst list.
#include "host/binding/host_globals.h"
#include "host/scene/host_clock.h"
#include "host/scene/particles.h"
#include "tests/host/scene/scene_test_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Milliseconds that the test clock reports; TestClock hands this value to the code under test once
// UseClock installs it.
std::int64_t testTime = 0;
std::int64_t TestClock() { return testTime; }

class ParticleBurstTest : public SceneObjectTest {
protected:
    ParticleBurstTest() {
        // Each test starts the clock at the same value and measures its steps from it.
        testTime = 1'000'000;
        host::UseClock(&TestClock);
        // Listed inspects this list, so it must start empty in each test.
        binding::Globals().bursts.clear();  // bursts of earlier tests in this process
    }
    // UseClock(nullptr) unhooks TestClock when the fixture is torn down.
    ~ParticleBurstTest() override { host::UseClock(nullptr); }

    // Compares pointers, so it finds this very burst and not merely an equal one.
    bool Listed(const std::shared_ptr<host::ParticleBurst>& burst) const {
        for (const auto& live : binding::Globals().bursts)
            if (live == burst) return true;
        return false;
    }
};

// Creation builds system 300 from the named template and a node 301 to carry it. It attaches the
// system, places the node at 1, 2, 3, then switches on emitter 0 of the system, handle 302.
TEST_F(ParticleBurstTest, CreateBuildsTheSystemOnANodeAtThePointAndStartsEmitting) {
    engine_.Answer("CreateParticleSystem", {300});
    engine_.Answer("CreateSceneNode", {301});
    engine_.Answer("GetEmitter", {302});

    auto burst = host::ParticleBurst::Create(1, 2, 3, "Explosion", 500, 2000);

    Strings calls = engine_.Calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(testing_support::ArgumentsOf(calls[0])[1], "Explosion");
    EXPECT_EQ(calls[1].rfind("CreateSceneNode(", 0), 0u);
    EXPECT_EQ((Strings(calls.begin() + 2, calls.end())),
              (Strings{"AttachParticleSystem(301, 300)", "PositionNode(301, 1, 2, 3)", "GetEmitter(300, 0)",
                       "EmitterState(302, 1)"}));
    EXPECT_TRUE(Listed(burst));
}

// With an emit time of 500 and a life of 2000, the emitter is on while fewer than 500 ms have
// passed and off from 500. The burst stays listed through 2000 ms and leaves at 2001. Every update
// sets the state, even when it is unchanged.
TEST_F(ParticleBurstTest, EmitsForTheEmitTimeAndLeavesTheListAfterTheLifeTime) {
    engine_.Answer("GetEmitter", {302});
    auto burst = host::ParticleBurst::Create(0, 0, 0, "Explosion", 500, 2000);
    struct Step {
        std::int64_t elapsed;
        const char* emitterState;
        bool listed;
    };
    const Step steps[] = {
        {0, "EmitterState(302, 1)", true},     {499, "EmitterState(302, 1)", true},
        {500, "EmitterState(302, 0)", true},   {2000, "EmitterState(302, 0)", true},
        {2001, "EmitterState(302, 0)", false},
    };
    std::int64_t start = testTime;
    for (const Step& step : steps) {
        engine_.Forget();
        testTime = start + step.elapsed;
        host::ParticleBurst::UpdateAll();
        EXPECT_EQ(engine_.Calls(), Strings{step.emitterState}) << "after " << step.elapsed << " ms";
        EXPECT_EQ(Listed(burst), step.listed) << "after " << step.elapsed << " ms";
    }
    // Gone from the list, so no longer updated; its system and node were never destroyed.
    engine_.Forget();
    host::ParticleBurst::UpdateAll();
    EXPECT_TRUE(engine_.Calls().empty());
}

// After 20 ms, the 10 ms burst is switched off and dropped, the long one is switched off but kept,
// and the fresh one still emits. The calls show all three updated once, in creation order, even
// though the first left the list during the same pass.
TEST_F(ParticleBurstTest, UpdateAllUpdatesEveryLiveBurstOnceEvenAsSomeLeave) {
    engine_.Answer("GetEmitter", {401, 402, 403});
    auto shortLived = host::ParticleBurst::Create(0, 0, 0, "Spark", 10, 10);
    auto longLived = host::ParticleBurst::Create(0, 0, 0, "Spark", 10, 5000);
    testTime += 20;
    auto fresh = host::ParticleBurst::Create(0, 0, 0, "Spark", 10, 5000);
    engine_.Forget();

    host::ParticleBurst::UpdateAll();

    EXPECT_EQ(engine_.Calls(), (Strings{"EmitterState(401, 0)", "EmitterState(402, 0)", "EmitterState(403, 1)"}));
    EXPECT_FALSE(Listed(shortLived));
    EXPECT_TRUE(Listed(longLived));
    EXPECT_TRUE(Listed(fresh));
}

}  // namespace
