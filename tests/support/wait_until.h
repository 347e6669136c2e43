// Waiting for the event a test expects instead of for a fixed time, so that a slow machine makes a
// test slower, never red.
#pragma once

#include <chrono>
#include <functional>

namespace testing_support {

// Long enough for a loaded two-core machine under the sanitizers; only a broken behaviour waits it out.
constexpr std::chrono::milliseconds kEventTimeout{20000};

// Checks `condition` until it holds or `timeout` has passed, and answers whether it held. The
// condition is checked at least once, and once more after the deadline.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kEventTimeout);

}  // namespace testing_support
