// The engine's random draws on the fixed clock.
#include "engine/core/repeatable_random.h"

namespace core {

Ogre::Real RepeatableRandom::getRandomUnit() {
    // The engine's random ranges include both ends.
    return static_cast<Ogre::Real>(static_cast<double>((*current_)()) / static_cast<double>(std::mt19937::max()));
}

}  // namespace core
