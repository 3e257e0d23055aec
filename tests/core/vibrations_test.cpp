/*
 * Exercises Vibrations and Haptics where no Java runtime is installed. Each request then leaves a
 * line in the Journal, and an installed Rumble is driven as well. The journal, log, handles and
 * installed devices are shared static state, so the fixture resets them around each test.
 */
#include "core/vibrations.h"

#include "platform/haptics/haptics.h"
#include "platform/haptics/rumble.h"
#include "platform/log/journal.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace game {
namespace {

using platform::Journal;

// A gamepad that remembers how it was asked to rumble.
class RecordingRumble : public platform::Rumble {
public:
    // Rumble::install takes ownership of the recorder, so the pulses go to a vector of the test's,
    // which it can still read afterwards.
    explicit RecordingRumble(std::vector<std::int64_t>& pulses) : pulses_(pulses) {}
    void vibrate(std::int64_t milliseconds) override { pulses_.push_back(milliseconds); }
    // Recorded as 0 so that a cancel keeps its place in the order among the pulses.
    void cancel() override { pulses_.push_back(0); }

private:
    std::vector<std::int64_t>& pulses_;
};

class DesktopVibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal::clear();
        platform::Log::clear();
        Vibrations::resetHandles();
        platform::JavaBridge::install(nullptr);
    }
    // The recorder refers to the fixture's pulses, so it is removed before they are destroyed.
    void TearDown() override { platform::Rumble::install(nullptr); }

    std::vector<std::int64_t> pulses;
};

TEST_F(DesktopVibrationTest, WithoutAGamepadAVibrationIsOnlyJournalled) {
    Vibrations::Vibrate(45);
    const std::array<std::int64_t, 2> pattern{0, 45};
    Vibrations::Vibrate(pattern, -1);
    Vibrations::Vibrate();
    Vibrations::Cancel();
    EXPECT_EQ(Journal::lines(),
              (std::vector<std::string>{"vibrate 45", "vibrate pattern 0 45", "vibrate", "vibrate cancel"}));
    EXPECT_FALSE(Vibrations::vibrator);  // no Java runtime, no handles
    EXPECT_TRUE(platform::Log::lines().empty());
    EXPECT_TRUE(Vibrations::HasVibrator());
    EXPECT_TRUE(Vibrations::isAndroid());
}

TEST_F(DesktopVibrationTest, AConnectedGamepadRumblesForTheVibrationAndThePop) {
    platform::Rumble::install(std::make_unique<RecordingRumble>(pulses));
    Vibrations::Vibrate(45);
    Vibrations::Cancel();
    platform::Haptics::initialise();
    platform::Haptics::pop();
    EXPECT_TRUE(platform::Haptics::initialised());
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_EQ(pulses[0], 45);
    EXPECT_EQ(pulses[1], 0);
    // Only a positive length is required, leaving the pop's duration free to change.
    EXPECT_GT(pulses[2], 0);
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"vibrate 45", "vibrate cancel", "vibrate pop"}));
}

}  // namespace
}  // namespace game
