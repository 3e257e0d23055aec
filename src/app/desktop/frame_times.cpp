/*
 * Keeps the usable frame times in the order they came and sorts a copy for each percentile asked
 * for.
 */
#include "app/desktop/frame_times.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace app {

void FrameTimes::add(double seconds) {
    if (std::isfinite(seconds) && seconds >= 0) seconds_.push_back(seconds);
}

double FrameTimes::percentileMs(double percent) const {
    if (seconds_.empty() || !std::isfinite(percent)) return 0;
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest time that at least `percent` of the frames do not exceed.
    const double p = std::clamp(percent, 0.0, 100.0);
    // With 10 frames, 50 percent gives rank 5 and 99 percent gives ceil(9.9) = 10, the slowest
    // frame. Zero percent gives rank 0, which the clamp below lifts to 1.
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1] * 1000.0;
}

std::string FrameTimes::report() const {
    return fmt::format("frame times over {} frames: median {:.2f} ms, 99th percentile {:.2f} ms", count(), medianMs(),
                       percentileMs(99));
}

}  // namespace app
