// The frame clock chosen by the environment, and the random draws that must repeat along with it.
#include "engine/core/frame_clock.h"

#include <OgreLogManager.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

#include "engine/core/engine_log.h"
#include "engine/core/engine_state.h"
#include "engine/core/particle_random_streams.h"
#include "engine/core/repeatable_random.h"
#include "engine/core/state_digest.h"
#include "recording/session.h"

namespace core {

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
    EngineState& state = State();
    const char* value = std::getenv(kFrameTimeVariable);
    if (value != nullptr && *value != 0) {
        state.fixedFrameTime = FiniteSecondsIn(value);
        if (state.fixedFrameTime == 0) {
            LogError("InitOgre", std::string(kFrameTimeVariable) + "=\"" + value +
                                     "\" is not a number of seconds above 0 (such as 0.0166667): frames follow the real clock");
        } else {
            // Whoever reads a log of a run that repeats itself should see why.
            Ogre::LogManager::getSingleton().logMessage(std::string("Quillon: every frame advances by ") + value +
                                                        " s (" + kFrameTimeVariable + "), and random draws repeat");
        }
    }
    // A recording replays the recorded steps, so its random draws must repeat on any clock.
    if (state.fixedFrameTime == 0 && !recording::IsActive()) return;
    if (state.repeatableRandom == nullptr) {
        state.repeatableRandom = new RepeatableRandom();
        Ogre::Math::SetRandomValueProvider(state.repeatableRandom);
        GiveParticleSystemsRandomStreamsOfTheirOwn(*state.repeatableRandom);
    }
    if (recording::IsActive()) recording::AddStateDigester(recording::StatePart::Scenes, &DigestScenes);
}

float FixedFrameTime() {
    return State().fixedFrameTime;
}

bool FrameStepsAreGiven() {
    return FixedFrameTime() > 0 || recording::IsActive();
}

}  // namespace core
