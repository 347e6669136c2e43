// Random streams of their own for the particle systems, on the fixed clock.
#include "engine/core/particle_random_streams.h"

#include <OgreParticleAffector.h>
#include <OgreParticleAffectorFactory.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <OgreRoot.h>

#include <cstdint>
#include <random>

#include "engine/core/repeatable_random.h"

namespace core {

namespace {

constexpr const char* kStreamSwitchType = "QuillonRandomStream";

// An affector that moves no particle. A system runs its affectors in their order, even before it has
// particles, and only then emits: first among them, this one makes every draw of the system's update
// come from its stream, the other affectors' as well as the emitters'.
class StreamSwitch : public Ogre::ParticleAffector {
public:
    StreamSwitch(Ogre::ParticleSystem* particleSystem, RepeatableRandom& random, std::uint32_t seed)
        : Ogre::ParticleAffector(particleSystem), random_(random), stream_(seed) {
        mType = kStreamSwitchType;
    }
    ~StreamSwitch() override { random_.Forget(stream_); }
    StreamSwitch(const StreamSwitch&) = delete;
    StreamSwitch& operator=(const StreamSwitch&) = delete;

    void _affectParticles(Ogre::ParticleSystem*, Ogre::Real) override { random_.DrawFrom(stream_); }

private:
    RepeatableRandom& random_;
    std::mt19937 stream_;
};

class StreamSwitchFactory : public Ogre::ParticleAffectorFactory {
public:
    explicit StreamSwitchFactory(RepeatableRandom& random) : random_(random) {}

    Ogre::String getName() const override { return kStreamSwitchType; }

    // A system copied from another (as from a template) makes a switch of its own here too, with a
    // stream of its own: the switch has no parameters to copy.
    Ogre::ParticleAffector* createAffector(Ogre::ParticleSystem* system) override {
        // A replay makes its systems in the same order; their addresses differ.
        mAffectors.push_back(new StreamSwitch(system, random_, ++made_));
        return mAffectors.back();
    }

private:
    RepeatableRandom& random_;
    std::uint32_t made_ = 0;
};

// The last affector becomes the first: the ones before it are replaced by copies made after it, as a
// system copies its template's affectors.
void MoveLastAffectorFirst(Ogre::ParticleSystem& system) {
    for (int before = system.getNumAffectors() - 1; before > 0; --before) {
        const Ogre::ParticleAffector& moved = *system.getAffector(0);
        moved.copyParametersTo(system.addAffector(moved.getType()));
        system.removeAffector(0);
    }
}

// Scenes make every particle system through the factory of the type, which this one replaces.
class SystemsWithStreamsFactory : public Ogre::ParticleSystemFactory {
protected:
    Ogre::MovableObject* createInstanceImpl(const Ogre::String& name, const Ogre::NameValuePairList* params) override {
        auto& system = static_cast<Ogre::ParticleSystem&>(*ParticleSystemFactory::createInstanceImpl(name, params));
        system.addAffector(kStreamSwitchType);
        MoveLastAffectorFirst(system);
        return &system;
    }
};

}  // namespace

void GiveParticleSystemsRandomStreamsOfTheirOwn(RepeatableRandom& random) {
    // Both live as long as the engine, which is never shut down.
    Ogre::ParticleSystemManager::getSingleton().addAffectorFactory(new StreamSwitchFactory(random));
    Ogre::Root::getSingleton().addMovableObjectFactory(new SystemsWithStreamsFactory(), true);
}

}  // namespace core
