// The frame clock chosen by the environment, and the random draws that must repeat along with it.
#include "engine/core/frame_clock.h"

#include <OgreLogManager.h>

#include <cstdlib>
#include <string>

#include "engine/core/engine_log.h"
#include "engine/core/engine_state.h"
#include "engine/core/particle_random_streams.h"
#include "engine/core/repeatable_random.h"
#include "engine/core/state_digest.h"
#include "platform/frame_time.h"
#include "recording/session.h"

namespace core {

void StartFrameClock() {
    EngineState& state = State();
    const char* value = std::getenv(platform::kFrameTimeVariable);
    if (value != nullptr && *value != 0) {
        state.fixedFrameTime = platform::FixedFrameTimeIn(value);
        if (state.fixedFrameTime == 0) {
            LogError("InitOgre", std::string(platform::kFrameTimeVariable) + "=\"" + value +
                                     "\" is not a number of seconds above 0 (such as 0.0166667): frames follow the real clock");
        } else {
            // Whoever reads a log of a run that repeats itself should see why.
            Ogre::LogManager::getSingleton().logMessage(std::string("Quillon: every frame advances by ") + value +
                                                        " s (" + platform::kFrameTimeVariable +
                                                        "), and random draws repeat");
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
