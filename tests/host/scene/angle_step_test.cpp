// AngleStep: the shortest signed turn on a 360-degree circle, divided.
#include "host/scene/angle_step.h"

#include <gtest/gtest.h>

namespace {

struct Turn {
    float from, to, divisor, step;
};

TEST(AngleStep, TakesTheShortWayRoundAndDividesIt) {
    const Turn turns[] = {
        {350, 10, 1, 20},   // forward across 0
        {10, 350, 2, -10},  // backward across 0, halved
        {0, 180, 1, 180},   // exactly half a turn: the direct way
        {180, 0, 1, -180},  // and back the direct way too
        {90, 90, 1, 0},     // no turn
        {10, 100, 3, 30},   // short way forward
        {100, 10, 1, -90},  // short way backward
        {0, 270, 1, -90},   // backward is shorter
        {270, 0, 1, 90},    // forward is shorter
    };
    for (const Turn& turn : turns)
        EXPECT_FLOAT_EQ(host::AngleStep(turn.from, turn.to, turn.divisor), turn.step)
            << turn.from << " -> " << turn.to << " / " << turn.divisor;
}

}  // namespace
