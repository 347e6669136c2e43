/*
 * Accumulates the positive frame steps and, on request, turns them into the rates and the frame
 * times (steps times 1000) of an engine frame statistics record.
 */
#include "engine/core/step_statistics.h"

#include <algorithm>
#include <cmath>

namespace core {

void StepStatistics::Add(float step) {
    // The negated test also rejects NaN, so zero, negative and NaN steps leave every field
    // untouched.
    if (!(step > 0)) return;
    total_ += step;
    // On the first counted step the minimum and maximum start from the step itself rather than
    // from their zero initial values.
    shortest_ = frames_ == 0 ? step : std::min(shortest_, step);
    longest_ = frames_ == 0 ? step : std::max(longest_, step);
    last_ = step;
    ++frames_;
}

Ogre::RenderTarget::FrameStats StepStatistics::Over(Ogre::RenderTarget::FrameStats window) const {
    if (frames_ == 0) return window;
    window.lastFPS = 1 / last_;
    // The average rate is frames over total time: steps of 0.01 and 0.03 give 2 / 0.04 = 50.
    window.avgFPS = static_cast<float>(static_cast<double>(frames_) / total_);
    window.bestFPS = 1 / shortest_;
    window.worstFPS = 1 / longest_;
    // Frame times are steps times 1000, rounded to the nearest whole number: a step of 0.0166
    // gives 17.
    window.bestFrameTime = static_cast<unsigned long>(std::lround(shortest_ * 1000));
    window.worstFrameTime = static_cast<unsigned long>(std::lround(longest_ * 1000));
    return window;
}

}  // namespace core
