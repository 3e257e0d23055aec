// Keys, gamepad and pointers feeding the axes: the strongest source wins, stick readings
// near the centre count as centred, "Mouse X" follows movements no widget holds, and the
// frame's transitions last one frame.

#include "support/engine_fixture.h"

#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace {

using platform::GamepadAxis;
using platform::Input;
using platform::Key;

class InputTest : public testing_support::EngineTest {
protected:
    InputTest() { Input::reset(); }
    ~InputTest() override { Input::reset(); }
};

TEST_F(InputTest, KeysDriveTheAxesAndOppositeKeysCancel) {
    struct Case {
        std::vector<Key> held;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{Key::D}, 1, 0},
        {{Key::Left}, -1, 0},
        {{Key::W, Key::A}, -1, 1},
        {{Key::Down}, 0, -1},
        {{Key::A, Key::D}, 0, 0},
        {{Key::Up, Key::S}, 0, 0},
    };
    for (const auto& c : cases) {
        Input::reset();
        for (Key k : c.held) Input::setKey(k, true);
        EXPECT_EQ(Input::getAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::getAxis("Vertical"), c.vertical);
    }
}

TEST_F(InputTest, TheStickPushedFurthestWinsAndTheCentreIsDead) {
    Input::setGamepadAxis(GamepadAxis::LeftX, 0.1f);
    EXPECT_EQ(Input::getAxis("Horizontal"), 0) << "inside the dead zone";
    Input::setGamepadAxis(GamepadAxis::LeftX, -0.6f);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -0.6f);
    Input::setKey(Key::D, true);
    EXPECT_EQ(Input::getAxis("Horizontal"), 1) << "the key is pushed further";
    Input::setGamepadAxis(GamepadAxis::LeftY, 3.0f);
    EXPECT_EQ(Input::getAxis("Vertical"), 1) << "kept within -1 to 1";
    Input::setGamepadAxis(GamepadAxis::LeftY, std::nanf(""));
    EXPECT_EQ(Input::getAxis("Vertical"), 1) << "not a number changes nothing";
}

TEST_F(InputTest, TransitionsLastOneFrame) {
    Input::setKey(Key::Space, true);
    EXPECT_TRUE(Input::getKeyDown(Key::Space));
    EXPECT_TRUE(Input::getKey(Key::Space));
    Input::beginFrame();
    EXPECT_FALSE(Input::getKeyDown(Key::Space));
    EXPECT_TRUE(Input::getKey(Key::Space));
    Input::setKey(Key::Space, false);
    EXPECT_TRUE(Input::getKeyUp(Key::Space));
    Input::setButton(platform::GamepadButton::South, true);
    EXPECT_TRUE(Input::getButtonDown(platform::GamepadButton::South));
    Input::beginFrame();
    EXPECT_FALSE(Input::getKeyUp(Key::Space));
    EXPECT_FALSE(Input::getButtonDown(platform::GamepadButton::South));
    EXPECT_TRUE(Input::getButton(platform::GamepadButton::South));
}

TEST_F(InputTest, MouseXIsTheFramesSidewaysMovement) {
    Input::moveMouse({100, 100});
    Input::beginFrame();
    Input::moveMouse({130, 90});
    Input::moveMouse({150, 80});
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 5.0f);
    Input::beginFrame();
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0);
    // A finger dragged over empty screen turns the view too.
    Input::pointerDown(1, {500, 500});
    Input::pointerMove(1, {480, 500});
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), -2.0f);
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].delta, glm::vec2(-20, 0));
    Input::pointerUp(1, {480, 500});
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, AnUnknownAxisIsLoggedOnceAndReadsZero) {
    EXPECT_EQ(Input::getAxis("Jump"), 0);
    EXPECT_EQ(Input::getAxis("Jump"), 0);
    int errors = 0;
    for (const auto& l : platform::Log::lines()) errors += l.text.find("no input axis 'Jump'") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

}  // namespace
