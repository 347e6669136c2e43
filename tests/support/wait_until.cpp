// Polling with a deadline.
#include "tests/support/wait_until.h"

#include <algorithm>
#include <thread>

namespace testing_support {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Short pauses first, for the common case of an event already on its way; then fewer checks,
    // so that an expensive condition (a frame and a screenshot) does not starve what it waits for.
    auto pause = std::chrono::milliseconds(1);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    return condition();
}

}  // namespace testing_support
