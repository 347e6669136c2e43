// Particle systems from templates: their emitters counted, fetched and switched while the system runs.
#include <OgreParticleSystem.h>
#include <OgreParticle.h>
#include <OgreParticleEmitter.h>
#include <OgreSceneNode.h>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/engine_objects.h"

namespace {

// "Quillon/TwoJets" emits from x = -10 (emitter 0) and x = +10 (emitter 1), straight up.
constexpr const char* kTwoJets = "Quillon/TwoJets";

// Counts live particles by side: left for x below 0, where emitter 0 sits at x = -10, and right
// otherwise.
struct LiveParticles {
    int left = 0, right = 0;
};

class ParticleSystems : public EngineTest {
protected:
    void SetUp() override { ASSERT_NE(StartWithCamera(), 0u); }

    // Runs the system for `seconds` and counts its live particles on each side.
    static LiveParticles Run(const char* name, float seconds) {
        auto& system = testing_support::ParticleSystemNamed(name);
        system._update(seconds);
        LiveParticles live;
        for (size_t i = 0; i < system.getNumParticles(); ++i) {
            (system.getParticle(i)->mPosition.x < 0 ? live.left : live.right) += 1;
        }
        return live;
    }

    std::string Log() const { return folder_.Read("Ogre.log"); }
};

// Asking twice for the same index gives the same handle, and the two emitters give different
// handles. 65536 + 1 gives the same handle as 1, because the index wraps at 65536.
TEST_F(ParticleSystems, ATemplateWithTwoEmittersGivesTwoDistinctEmitters) {
    EngineHandle jets = CreateParticleSystem("Jets", kTwoJets);
    ASSERT_NE(jets, 0u);
    auto& system = testing_support::ParticleSystemNamed("Jets");
    EXPECT_EQ(system.getName(), "Jets");
    EXPECT_EQ(CountEmitters(jets), 2);
    EXPECT_NE(GetEmitter(jets, 0), 0u);
    EXPECT_EQ(GetEmitter(jets, 0), GetEmitter(jets, 0)) << "one emitter, one handle";
    EXPECT_NE(GetEmitter(jets, 0), GetEmitter(jets, 1));
    // Only the low 16 bits of the index count.
    EXPECT_EQ(GetEmitter(jets, 65536 + 1), GetEmitter(jets, 1));
}

// The system is attached to a node before running. With emitter 0 switched off, the left count
// stays as it was over the next second while the right count grows. An EmitterState of 5, like any
// non-zero value, turns emitter 0 back on.
TEST_F(ParticleSystems, AnEmitterSwitchedOffStopsWhileTheOtherGoesOnAndAnyNonZeroStateRestartsIt) {
    EngineHandle jets = CreateParticleSystem("Jets", kTwoJets);
    EngineHandle node = CreateSceneNode("Fountain");
    AttachParticleSystem(node, jets);
    Ogre::ParticleSystem& system = testing_support::ParticleSystemNamed("Jets");
    EXPECT_EQ(system.getParentSceneNode(), &testing_support::NodeNamed("Fountain"));

    const LiveParticles both = Run("Jets", 1);
    EXPECT_GT(both.left, 0);
    EXPECT_GT(both.right, 0);

    EmitterState(GetEmitter(jets, 0), 0);
    EXPECT_FALSE(system.getEmitter(0)->getEnabled());
    EXPECT_TRUE(system.getEmitter(1)->getEnabled());
    const LiveParticles rightOnly = Run("Jets", 1);
    EXPECT_EQ(rightOnly.left, both.left);
    EXPECT_GT(rightOnly.right, both.right);

    EmitterState(GetEmitter(jets, 0), 5);
    EXPECT_TRUE(system.getEmitter(0)->getEnabled());
    const LiveParticles again = Run("Jets", 1);
    EXPECT_GT(again.left, rightOnly.left);
    EXPECT_EQ(Render3D(), 1);
}

// An unknown template gives handle 0 and a log line. A second system named "Jets" also gives 0.
// Index 2 on a two-emitter system gives 0 and a message with the real count.
TEST_F(ParticleSystems, BadTemplatesNamesAndIndicesAreLoggedAndGiveNothing) {
    EXPECT_EQ(CreateParticleSystem("Smoke", "Quillon/NoSuchTemplate"), 0u);
    EXPECT_NE(Log().find("Quillon/NoSuchTemplate"), std::string::npos);

    EngineHandle jets = CreateParticleSystem("Jets", kTwoJets);
    ASSERT_NE(jets, 0u);
    EXPECT_EQ(CreateParticleSystem("Jets", kTwoJets), 0u);
    EXPECT_EQ(GetEmitter(jets, 2), 0u);
    EXPECT_NE(Log().find("particle system 'Jets' has no emitter 2; it has 2"), std::string::npos);
}

}  // namespace
