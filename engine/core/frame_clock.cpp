// The frame clock chosen by the environment, and the random draws that must repeat along with it.
#include "engine/core/frame_clock.h"

#include <OgreLogManager.h>
#include <OgreMath.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>

#include "engine/core/engine_log.h"
#include "engine/core/engine_state.h"

namespace core {

// The engine draws from the process's std::rand unless told otherwise, and so does any host: a host
// drawing a different count of numbers, or seeding it, would move every particle of a replay. This
// generator is the engine's alone, and starts from one seed in every process.
class RepeatableRandom : public Ogre::Math::RandomValueProvider {
public:
    Ogre::Real getRandomUnit() override {
        // The engine's random ranges include both ends.
        return static_cast<Ogre::Real>(static_cast<double>(generator_()) / static_cast<double>(std::mt19937::max()));
    }

private:
    std::mt19937 generator_{std::mt19937::default_seed};
};

namespace {

// The number of seconds that `text` spells in full, when it is finite and above 0 as the engine's
// float; 0 otherwise.
float FiniteSecondsIn(const char* text) {
    const char* end = text + std::strlen(text);
    double seconds = 0;
    const std::from_chars_result read = std::from_chars(text, end, seconds);
    if (read.ec != std::errc() || read.ptr != end) return 0;
    // Checked before the conversion, which is undefined for a number beyond the float's range.
    if (!(seconds > 0 && seconds <= std::numeric_limits<float>::max())) return 0;
    return static_cast<float>(seconds);
}

}  // namespace

void StartFrameClock() {
    const char* value = std::getenv(kFrameTimeVariable);
    if (value == nullptr || *value == 0) return;
    const float step = FiniteSecondsIn(value);
    if (step == 0) {
        LogError("InitOgre", std::string(kFrameTimeVariable) + "=\"" + value +
                                 "\" is not a number of seconds above 0 (such as 0.0166667): frames follow the real clock");
        return;
    }
    EngineState& state = State();
    state.fixedFrameTime = step;
    state.repeatableRandom = new RepeatableRandom();
    Ogre::Math::SetRandomValueProvider(state.repeatableRandom);
    // Whoever reads a log of a run that repeats itself should see why.
    Ogre::LogManager::getSingleton().logMessage(std::string("Quillon: every frame advances by ") + value +
                                                " s (" + kFrameTimeVariable + "), and random draws repeat");
}

float FixedFrameTime() {
    return State().fixedFrameTime;
}

}  // namespace core
