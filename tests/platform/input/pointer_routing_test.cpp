// Presses reach the top-most usable widget under the pointer: later widgets are on top, a
// panel's image stops presses to what is behind it, a widget that cannot be used lets the
// press through, a click needs the release over the same widget, a toggle flips, a slider
// follows the pointer and a joystick drives the axes.

#include "support/engine_fixture.h"

#include "platform/input/input.h"
#include "platform/input/joystick.h"
#include "platform/input/pointer_router.h"
#include "platform/ui/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;
using platform::Input;
using platform::PointerRouter;
namespace ui = platform::ui;

class PointerRoutingTest : public testing_support::EngineTest {
protected:
    PointerRoutingTest() {
        Input::reset();
        platform::Screen::setSize(1920, 1080);
        canvas = &engine.createObject("Canvas");
        canvas->addComponent<ui::Canvas>();  // 1920 × 1080: one pixel per unit
    }
    ~PointerRoutingTest() override { Input::reset(); }

    // A widget centred at (x, y) from the bottom-left, w × h.
    GameObject& widget(const std::string& name, float x, float y, float w, float h, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent ? parent : canvas);
        auto& r = o.addComponent<ui::RectTransform>();
        r.anchorMin = r.anchorMax = {0, 0};
        r.anchoredPosition = {x, y};
        r.sizeDelta = {w, h};
        return o;
    }
    ui::Button& button(const std::string& name, float x, float y, GameObject* parent = nullptr) {
        auto& b = widget(name, x, y, 200, 100, parent).addComponent<ui::Button>();
        b.gameObject().addComponent<ui::Image>();
        return b;
    }
    void tap(glm::vec2 at) {
        PointerRouter::pointerDown(engine, 1, at);
        PointerRouter::pointerUp(engine, 1, at);
    }

    GameObject* canvas = nullptr;
};

TEST_F(PointerRoutingTest, TheTopMostButtonUnderThePointerIsPressed) {
    auto& below = button("Below", 500, 500);
    auto& above = button("Above", 550, 500);  // overlaps Below's right half, drawn later
    GameObject& label = engine.createObject("Label", &above.gameObject());
    label.addComponent<ui::Text>().setText("Play");
    int belowClicks = 0, aboveClicks = 0;
    below.onClick.addListener([&](platform::Component*) { ++belowClicks; });
    above.onClick.addListener([&](platform::Component*) { ++aboveClicks; });

    tap({580, 500});  // both, and Above's label
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 0);
    tap({420, 500});  // Below only
    EXPECT_EQ(belowClicks, 1);
    tap({100, 100});  // nothing
    EXPECT_EQ(aboveClicks + belowClicks, 2);
}

TEST_F(PointerRoutingTest, APanelOnTopStopsPressesAndAnUnusableWidgetLetsThemThrough) {
    auto& start = button("Start", 500, 500);
    int clicks = 0;
    start.onClick.addListener([&](platform::Component*) { ++clicks; });
    auto& greyed = button("Greyed", 500, 500);
    greyed.interactable = false;
    tap({500, 500});
    EXPECT_EQ(clicks, 1) << "the greyed button on top lets the press through";

    GameObject& panel = widget("Panel", 960, 540, 1920, 1080);
    auto& image = panel.addComponent<ui::Image>();
    image.color = {0, 0, 0, 0};
    tap({500, 500});
    EXPECT_EQ(clicks, 2) << "an invisible image stops nothing";
    image.color = {0, 0, 0, 0.7f};
    tap({500, 500});
    EXPECT_EQ(clicks, 2) << "a visible panel stops the press";
    panel.setActive(false);
    tap({500, 500});
    EXPECT_EQ(clicks, 3);
}

TEST_F(PointerRoutingTest, AClickNeedsTheReleaseOverTheSameWidget) {
    auto& b = button("Shop", 500, 500);
    int clicks = 0;
    b.onClick.addListener([&](platform::Component*) { ++clicks; });
    PointerRouter::pointerDown(engine, 0, {500, 500});
    EXPECT_TRUE(PointerRouter::isHeld(b.gameObject()));
    PointerRouter::pointerUp(engine, 0, {900, 900});
    EXPECT_EQ(clicks, 0) << "dragged off before letting go";
    EXPECT_FALSE(PointerRouter::isHeld(b.gameObject()));
    PointerRouter::pointerUp(engine, 0, {500, 500});
    EXPECT_EQ(clicks, 0) << "a release without a press is nothing";
    // The mouse's left button goes through the same routing.
    Input::moveMouse({500, 500});
    Input::setMouseButton(0, true);
    Input::setMouseButton(0, false);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, TogglesFlipAndSlidersFollowThePointer) {
    auto& toggle = widget("Music", 300, 300, 200, 80).addComponent<ui::Toggle>();
    int changes = 0;
    toggle.onValueChanged.addListener([&](platform::Component*) { ++changes; });
    tap({300, 300});
    EXPECT_TRUE(toggle.isOn());
    tap({300, 300});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(changes, 2);

    auto& slider = widget("Volume", 1000, 300, 400, 40).addComponent<ui::Slider>();
    slider.maxValue = 10;
    PointerRouter::pointerDown(engine, 2, {900, 300});  // a quarter along
    EXPECT_NEAR(slider.value(), 2.5f, 1e-4f);
    PointerRouter::pointerMove(engine, 2, {5000, 300});
    EXPECT_EQ(slider.value(), 10) << "held, it follows the pointer even past its end";
    PointerRouter::pointerUp(engine, 2, {5000, 300});
    PointerRouter::pointerMove(engine, 2, {800, 300});
    EXPECT_EQ(slider.value(), 10) << "let go, it stays";
}

TEST_F(PointerRoutingTest, TheJoystickDrivesTheAxesWhileHeld) {
    GameObject& pad = widget("Joystick", 200, 200, 200, 200);
    auto& stick = pad.addComponent<platform::Joystick>();
    Input::pointerDown(3, {200, 200});
    EXPECT_EQ(Input::getAxis("Horizontal"), 0) << "pressed in the centre";
    Input::pointerMove(3, {250, 200});
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0) << "a drag the stick holds does not turn the view";
    Input::pointerMove(3, {200, 500});
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 1) << "kept within the unit circle";
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0);
    Input::pointerMove(3, {205, 200});
    EXPECT_EQ(Input::getAxis("Horizontal"), 0) << "inside the dead zone";
    Input::pointerMove(3, {100, 100});
    EXPECT_LT(Input::getAxis("Horizontal"), -0.7f);
    Input::pointerUp(3, {100, 100});
    EXPECT_EQ(Input::getAxis("Horizontal"), 0);
    EXPECT_FALSE(stick.isHeld());

    Input::pointerDown(3, {150, 200});
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -0.5f);
    pad.setActive(false);
    EXPECT_EQ(Input::getAxis("Horizontal"), 0) << "hidden, it lets go";
}

}  // namespace

namespace {

// Something over the game (an advert) sees presses first; what it takes never reaches the
// widgets, nor the game's own reading of the mouse and touches — up to the release.
TEST_F(PointerRoutingTest, APressFilterTakesItsPressesAwayFromTheGame) {
    auto& start = button("Start", 500, 500);
    int clicks = 0;
    start.onClick.addListener([&](platform::Component*) { ++clicks; });
    Input::setPressFilter([](glm::vec2 at) { return at.y > 400; });  // a strip over the top

    Input::moveMouse({500, 500});
    Input::setMouseButton(0, true);
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::touches().empty());
    Input::moveMouse({500, 380});  // dragged off the strip, still held
    Input::setMouseButton(0, false);
    EXPECT_EQ(clicks, 0);

    Input::pointerDown(3, {500, 520});  // a finger on the strip
    Input::pointerMove(3, {510, 520});
    Input::pointerUp(3, {510, 520});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Input::touches().empty());

    Input::setPressFilter(nullptr);
    Input::moveMouse({500, 500});
    Input::setMouseButton(0, true);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    Input::setMouseButton(0, false);
    EXPECT_EQ(clicks, 1) << "without the filter the same press clicks";
}

TEST_F(PointerRoutingTest, PressesTheFilterLeavesGoToTheGame) {
    auto& start = button("Start", 500, 300);
    int clicks = 0;
    start.onClick.addListener([&](platform::Component*) { ++clicks; });
    Input::setPressFilter([](glm::vec2 at) { return at.y > 400; });
    Input::pointerDown(2, {500, 300});
    EXPECT_EQ(Input::touches().size(), 1u);
    Input::pointerUp(2, {500, 300});
    EXPECT_EQ(clicks, 1);
    Input::setPressFilter(nullptr);
}

}  // namespace
