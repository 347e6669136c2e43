// The engine's own random draws on the fixed clock: one stream shared between frames, and a stream of
// its own for each particle system while that system updates.
#pragma once

#include <OgreMath.h>

#include <random>

namespace core {

// The engine draws from the process's std::rand unless told otherwise, and so does any host: a host
// drawing a different count of numbers, or seeding it, would move every particle of a replay. These
// generators are the engine's alone, and start from the same seeds in every process.
class RepeatableRandom : public Ogre::Math::RandomValueProvider {
public:
    Ogre::Real getRandomUnit() override;

    // Until DrawShared or another stream, draws come from `stream`.
    void DrawFrom(std::mt19937& stream) { current_ = &stream; }
    void DrawShared() { current_ = &shared_; }
    // Called before `stream` ends, so that no draw reaches it afterwards.
    void Forget(const std::mt19937& stream) {
        if (current_ == &stream) DrawShared();
    }

private:
    std::mt19937 shared_{std::mt19937::default_seed};
    std::mt19937* current_ = &shared_;
};

}  // namespace core
