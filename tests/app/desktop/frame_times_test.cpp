// The desktop player's frame-time report: median and 99th percentile by nearest rank.

#include "app/desktop/frame_times.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// With 200 samples of 1 to 200 ms the nearest rank equals the value: the median is rank 100 and
// the 99th percentile rank 198. Percentile 0 yields the smallest sample.
TEST(FrameTimesTest, MedianAndNinetyNinthPercentile) {
    app::FrameTimes times;
    EXPECT_EQ(times.medianMs(), 0);
    for (int i = 1; i <= 200; ++i) times.add(i / 1000.0);  // 1 ms to 200 ms, in order
    times.add(-1);
    times.add(std::nan(""));
    EXPECT_EQ(times.count(), 200u) << "impossible times are not counted";
    EXPECT_DOUBLE_EQ(times.medianMs(), 100);
    EXPECT_DOUBLE_EQ(times.percentileMs(99), 198);
    EXPECT_DOUBLE_EQ(times.percentileMs(100), 200);
    EXPECT_DOUBLE_EQ(times.percentileMs(0), 1);
    EXPECT_EQ(times.report(), "frame times over 200 frames: median 100.00 ms, 99th percentile 198.00 ms");
}

// Among 100 samples the 99th percentile is rank 99, still 10 ms. A second slow frame makes 101,
// and 0.99 × 101 rounds up to rank 100, the first 50 ms sample.
TEST(FrameTimesTest, OneSlowFrameInAHundredShowsOnlyInThePercentile) {
    app::FrameTimes times;
    for (int i = 0; i < 99; ++i) times.add(0.010);
    times.add(0.050);
    EXPECT_DOUBLE_EQ(times.medianMs(), 10);
    EXPECT_DOUBLE_EQ(times.percentileMs(99), 10);
    times.add(0.050);
    EXPECT_DOUBLE_EQ(times.percentileMs(99), 50);
}

}  // namespace
