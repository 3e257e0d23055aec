/*
 * Measures the time between calls on the steady clock, giving 0 first and at most a quarter second
 * later.
 */
#include "platform/runtime/clock.h"

#include <algorithm>

namespace platform {

double RealClock::tick() {
    auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 0;
    }
    double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return std::clamp(seconds, 0.0, kLongestFrame);
}

}  // namespace platform
