// A widget's Transform stands where its layout puts it on the Screen (the pivot, in pixels
// from the bottom-left), and a widget moved by code through its Transform is drawn and
// pressed where it was moved; the rest of the layout stays as it was. Canvases draw in
// their sorting order.

#include "support/engine_fixture.h"

#include "platform/ui/screen.h"
#include "platform/ui/widget_order.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_rect.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;
namespace ui = platform::ui;

// The screen size is static and outlives a test, so the destructor puts the default back for the
// tests that follow.
class LayoutSyncTest : public testing_support::EngineTest {
protected:
    LayoutSyncTest() { platform::Screen::setSize(960, 540); }  // half the reference: 0.5 px a unit
    ~LayoutSyncTest() override { platform::Screen::setSize(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight); }

    GameObject& canvas(const std::string& name, int order = 0) {
        GameObject& o = engine.createObject(name);
        o.addComponent<ui::Canvas>().sortingOrder = order;
        return o;
    }
    // Both anchors are the same point, so the parent's size adds nothing and sizeDelta is the
    // widget's whole size. The position is in canvas units from that point.
    GameObject& widget(const std::string& name, GameObject& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
        GameObject& o = engine.createObject(name, &parent);
        auto& r = o.addComponent<ui::RectTransform>();
        r.anchorMin = r.anchorMax = anchor;
        r.anchoredPosition = at;
        r.sizeDelta = size;
        return o;
    }
};

TEST_F(LayoutSyncTest, TheTransformIsThePivotOnTheScreen) {
    GameObject& root = canvas("Canvas");
    GameObject& corner = widget("Corner", root, {1, 1}, {-100, -50}, {200, 100});  // top right
    GameObject& icon = widget("Icon", corner, {0, 0.5f}, {40, 0}, {64, 40});
    engine.tick();
    // 100 units left of the right edge are 50 px at this scale, and 50 units down are 25 px, which
    // gives (910, 515).
    EXPECT_FLOAT_EQ(corner.transform().position().x, 960 - 50);
    EXPECT_FLOAT_EQ(corner.transform().position().y, 540 - 25);
    // The icon sits 40 units right of the corner panel's left edge, half-way up.
    EXPECT_FLOAT_EQ(icon.transform().position().x, (1920 - 200 + 40) * 0.5f);
    // The panel spans 980 to 1080 units in height, so its middle is at 1030 units, or 515 px,
    // level with the panel's own pivot.
    EXPECT_FLOAT_EQ(icon.transform().position().y, 540 - 25);
}

TEST_F(LayoutSyncTest, AWidgetMovedByCodeIsDrawnWhereItWentAndItsChildrenGoWithIt) {
    GameObject& root = canvas("Canvas");
    GameObject& coin = widget("Coin", root, {0.5f, 0.5f}, {0, 0}, {64, 40});
    GameObject& shine = widget("Shine", coin, {0.5f, 0.5f}, {0, 0}, {10, 10});
    GameObject& still = widget("Still", root, {0.5f, 0.5f}, {100, 0}, {64, 40});
    engine.tick();
    // The tick before has laid the coin out at the screen's centre, (480, 270), so this position
    // differs from the layout's and counts as a move.
    coin.transform().setPosition({100, 400, 0});
    engine.tick();
    const auto rect = ui::screenRectOf(coin);
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->center().x, 100, 1e-3);
    EXPECT_NEAR(rect->center().y, 400, 1e-3);
    EXPECT_NEAR(ui::screenRectOf(shine)->center().x, 100, 1e-3) << "a child moves with its parent";
    EXPECT_NEAR(shine.transform().position().y, 400, 1e-3);
    // Its anchor is at 480 px and its 100 units are 50 px, so a sibling's move leaves it at 530.
    EXPECT_NEAR(ui::screenRectOf(still)->center().x, 480 + 50, 1e-3) << "the rest stays laid out";
    // The move is written back into the layout: 380 px left of the anchor become -760 units at 0.5
    // px a unit.
    EXPECT_NEAR(coin.getComponent<ui::RectTransform>()->anchoredPosition.x, (100 - 480) * 2, 1e-2);

    // A tween moving it each frame is followed frame by frame.
    platform::tween::move(coin.transform(), glm::vec3(900, 500, 0), 0.5);
    // Half of the tween's 0.5 s. The bounds lie 50 px inside both ends, 100 and 900, so the check
    // holds for different easings as long as the coin is well under way.
    engine.advance(0.25);
    const float halfWay = ui::screenRectOf(coin)->center().x;
    EXPECT_GT(halfWay, 150);
    EXPECT_LT(halfWay, 850);
    // The clock now stands 0.75 s after the tween's start, past its end, so the coin must rest on
    // the target.
    engine.advance(0.5);
    EXPECT_NEAR(ui::screenRectOf(coin)->center().x, 900, 1e-2);
    EXPECT_NEAR(ui::screenRectOf(coin)->center().y, 500, 1e-2);
}

TEST_F(LayoutSyncTest, ANewScreenSizeLaysTheTransformsOutAgain) {
    GameObject& root = canvas("Canvas");
    GameObject& corner = widget("Corner", root, {1, 1}, {0, 0}, {10, 10});
    engine.tick();
    EXPECT_FLOAT_EQ(corner.transform().position().x, 960);
    // The corner has to follow the layout to the new right edge. Were its old 960 px read as a
    // move instead, anchoredPosition.x would become 960 - 1920 = -960.
    platform::Screen::setSize(1920, 1080);
    engine.tick();
    EXPECT_FLOAT_EQ(corner.transform().position().x, 1920);
    EXPECT_FLOAT_EQ(corner.getComponent<ui::RectTransform>()->anchoredPosition.x, 0) << "not taken for a move";
}

TEST_F(LayoutSyncTest, CanvasesDrawInTheirSortingOrderAndTiesInSceneOrder) {
    struct Case {
        int first, second;
        std::vector<std::string> drawn;
    };
    // Equal orders fall back to the order of creation, and a higher order is drawn later,
    // whichever canvas came first. A child follows directly after its own canvas, so a canvas is
    // drawn as a whole.
    const Case cases[] = {
        {0, 0, {"A", "a", "B", "b"}},
        {5, 0, {"B", "b", "A", "a"}},
        {-1, 2, {"A", "a", "B", "b"}},
    };
    for (const Case& c : cases) {
        GameObject& a = canvas("A", c.first);
        widget("a", a, {0.5f, 0.5f}, {0, 0}, {10, 10});
        GameObject& b = canvas("B", c.second);
        widget("b", b, {0.5f, 0.5f}, {0, 0}, {10, 10});
        std::vector<std::string> drawn;
        for (const auto& w : platform::widgetsInDrawOrder(engine)) drawn.push_back(w.object->name());
        EXPECT_EQ(drawn, c.drawn) << c.first << " " << c.second;
        // The next case creates its own A and B. This pair has to be gone by then, or the list
        // would hold the widgets of both cases.
        engine.destroy(a);
        engine.destroy(b);
        engine.tick();
    }
}

}  // namespace
