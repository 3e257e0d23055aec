// The software rasteriser gets twice as many workers as the process has cores, within its
// limit, unless the player has chosen a number.

#include "platform/window/raster_threads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(RasterThreadsTest, TwiceTheCoresWithinTheRasterisersLimit) {
    const std::pair<int, int> cases[] = {{1, 2}, {2, 4}, {4, 8}, {8, 16}, {15, 16}, {64, 16}, {0, 2}, {-3, 2}};
    for (const auto& [cores, threads] : cases)
        EXPECT_EQ(platform::softwareRasterThreadsFor(cores), threads) << cores << " cores";
}

// Keeps LP_NUM_THREADS as it was before the test.
class RasterThreadsEnvironmentTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* v = std::getenv("LP_NUM_THREADS")) before_ = v;
    }
    void TearDown() override {
        if (before_) setenv("LP_NUM_THREADS", before_->c_str(), 1);
        else unsetenv("LP_NUM_THREADS");
    }
    std::optional<std::string> before_;
};

TEST_F(RasterThreadsEnvironmentTest, SetWhenAbsentKeptWhenChosen) {
    unsetenv("LP_NUM_THREADS");
    platform::adviseSoftwareRasterThreads();
    const char* advised = std::getenv("LP_NUM_THREADS");
    ASSERT_NE(advised, nullptr);
    const int threads = std::stoi(advised);
    EXPECT_GE(threads, 2);
    EXPECT_LE(threads, 16);
    EXPECT_EQ(threads % 2, 0);

    setenv("LP_NUM_THREADS", "1", 1);
    platform::adviseSoftwareRasterThreads();
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "1") << "the player's own choice";
}

}  // namespace
