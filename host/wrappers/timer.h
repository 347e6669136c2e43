// An interval timer on the host's millisecond clock.
#pragma once

#include <cstdint>
#include <optional>

namespace host {

class Timer {
public:
    // A timer whose interval starts now.
    static Timer Create(std::int32_t intervalMilliseconds);

    // 1 when more than the interval has passed since the last tick (which then becomes now), else 0.
    std::int32_t Due();
    // Makes the next Due answer 1.
    void Reset();

private:
    Timer(std::int64_t lastTick, std::int32_t interval) : lastTick_(lastTick), interval_(interval) {}

    std::optional<std::int64_t> lastTick_;  // none after Reset
    std::int32_t interval_;
};

}  // namespace host
