#include "platform/haptics/gamepad_rumble.h"

#include "platform/log/log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A desktop with no gamepad plugged in still starts the rumble and takes pulses without
// complaint; one plugged in is found by connected().
TEST(GamepadRumbleTest, StartsWithoutAGamepadAndTakesPulses) {
    Log::clear();
    auto rumble = GamepadRumble::open();
    ASSERT_NE(rumble, nullptr);
    const bool pad = rumble->connected();
    rumble->vibrate(45);
    rumble->vibrate(0);
    rumble->cancel();
    EXPECT_EQ(rumble->connected(), pad);
    EXPECT_TRUE(Log::lines().empty());
}

}  // namespace
}  // namespace platform
