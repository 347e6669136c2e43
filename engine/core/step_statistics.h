// Frame statistics counted from the steps the frames were given rather than from the real clock, so
// that a run on a fixed or recorded clock draws the same statistics panel however fast the machine.
#pragma once

#include <OgreRenderTarget.h>

namespace core {

class StepStatistics {
public:
    // A step of 0 (the first frame of a recorded run) adds no rate.
    void Add(float step);
    // `window`'s statistics (its triangle count and the like) with the rates and frame times of the steps.
    Ogre::RenderTarget::FrameStats Over(Ogre::RenderTarget::FrameStats window) const;

private:
    double total_ = 0;
    long frames_ = 0;
    float last_ = 0;
    float shortest_ = 0;
    float longest_ = 0;
};

}  // namespace core
