// The interval timer against a clock the test sets.
#include "host/wrappers/timer.h"

#include <gtest/gtest.h>

#include "host/scene/host_clock.h"

namespace {

std::int64_t testTime = 0;
std::int64_t TestClock() { return testTime; }

class TimerTest : public ::testing::Test {
protected:
    TimerTest() { host::UseClock(&TestClock); }
    ~TimerTest() override { host::UseClock(nullptr); }
};

TEST_F(TimerTest, IsDueOnlyWhenMoreThanTheIntervalHasPassedSinceTheLastTick) {
    testTime = 5000;
    host::Timer timer = host::Timer::Create(100);
    struct Tick {
        std::int64_t at;
        std::int32_t due;
    };
    const Tick ticks[] = {
        {5000, 0}, {5100, 0},  // exactly the interval is not yet due
        {5101, 1},             // the last tick becomes 5101
        {5150, 0}, {5201, 0}, {5202, 1},
    };
    for (const Tick& tick : ticks) {
        testTime = tick.at;
        EXPECT_EQ(timer.Due(), tick.due) << "at " << tick.at;
    }
}

TEST_F(TimerTest, AfterResetTheNextDueAnswersOneAndRestartsTheInterval) {
    testTime = 0;  // a clock that starts low, and an interval longer than the time since it started
    host::Timer timer = host::Timer::Create(250'000);
    EXPECT_EQ(timer.Due(), 0);
    timer.Reset();
    EXPECT_EQ(timer.Due(), 1);
    EXPECT_EQ(timer.Due(), 0);
    testTime = 250'001;
    EXPECT_EQ(timer.Due(), 1);
}

}  // namespace
