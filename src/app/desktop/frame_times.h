#pragma once
// FrameTimes: how long the desktop player's frames took, for the --report-frame-times
// line: the median and the 99th percentile (nearest rank) in milliseconds.

#include <string>
#include <vector>

namespace app {

class FrameTimes {
public:
    void add(double seconds);
    std::size_t count() const { return seconds_.size(); }
    // 0 to 100; 0 when nothing was recorded.
    double percentileMs(double percent) const;
    double medianMs() const { return percentileMs(50); }
    // "frame times over N frames: median X ms, 99th percentile Y ms".
    std::string report() const;

private:
    std::vector<double> seconds_;
};

}  // namespace app
