// Screen layout: a widget's rectangle from its anchors, pivot, position and size inside
// its parent, the canvas scaled to the screen, and a widget's rectangle on the screen.

#include "support/engine_fixture.h"

#include "platform/ui/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_rect.h"

#include <cmath>

namespace {

using platform::GameObject;
using platform::Screen;
namespace ui = platform::ui;

// Compares side by side with a small tolerance, since scaled layouts carry rounding errors; the
// label tells which case failed.
void expectRect(const ui::Rect& found, const ui::Rect& wanted, const char* what) {
    EXPECT_NEAR(found.x, wanted.x, 1e-3) << what;
    EXPECT_NEAR(found.y, wanted.y, 1e-3) << what;
    EXPECT_NEAR(found.width, wanted.width, 1e-3) << what;
    EXPECT_NEAR(found.height, wanted.height, 1e-3) << what;
}

// Tests here change the static screen size, while others count on the default of 1920 × 1080, so
// it is restored after each one.
class LayoutTest : public testing_support::EngineTest {
protected:
    ~LayoutTest() override { Screen::setSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

TEST(RectTransformTest, RectInParentFollowsAnchorsPivotPositionAndSize) {
    // The parent does not start at (0, 0), so a result that forgets to add the parent's own corner
    // fails.
    const ui::Rect parent{100, 50, 800, 400};
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        ui::Rect wanted;
    };
    // The size is the anchors' span of the parent plus sizeDelta. The pivot point lies in that
    // span at the pivot's fraction, shifted by anchoredPosition, and the corner is the pivot point
    // less pivot times size. For the bar along the top, the width is 800 + 0 and the height 0 +
    // 60; the pivot point is at y = 50 + 400 = 450, so the bottom is 450 - 60 = 390.
    const Case cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {400, 200, 200, 100}},
        {"moved from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {200, 100}, {430, 180, 200, 100}},
        {"bottom-left corner, pivot at its own corner", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 40}, {110, 60, 50, 40}},
        {"top-right corner, pivot at its own corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 40}, {840, 400, 50, 40}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 800, 400}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {120, 60, 760, 380}},
        {"bar along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {100, 390, 800, 60}},
    };
    for (const auto& c : cases) {
        ui::RectTransform layout;
        layout.anchorMin = c.anchorMin;
        layout.anchorMax = c.anchorMax;
        layout.pivot = c.pivot;
        layout.anchoredPosition = c.anchoredPosition;
        layout.sizeDelta = c.sizeDelta;
        expectRect(layout.rectIn(parent), c.wanted, c.what);
    }
}

TEST_F(LayoutTest, CanvasScalesItsReferenceResolutionToTheScreen) {
    auto& canvas = engine.createObject("Canvas").addComponent<ui::Canvas>();
    struct Case {
        int width, height;
        float match;
        float scale;
        float canvasWidth, canvasHeight;
    };
    // The scale is the width ratio at match 0 and the height ratio at match 1. Between them the
    // ratios are blended as powers: 1920 × 1440 gives ratios of 1 and 4/3, and at 0.5 the scale is
    // sqrt(4/3), about 1.155, not the plain mean of 1.167. The canvas is the screen divided by the
    // scale, so 2400 × 1080 at 1.25 is 1920 × 864 units.
    const Case cases[] = {
        {1920, 1080, 0.5f, 1.0f, 1920, 1080},
        {960, 540, 0.5f, 0.5f, 1920, 1080},
        {3840, 2160, 0.0f, 2.0f, 1920, 1080},
        {2400, 1080, 0.0f, 1.25f, 1920, 864},   // a wider phone, matched by width
        {2400, 1080, 1.0f, 1.0f, 2400, 1080},   // the same, matched by height
        {1920, 1440, 0.5f, std::sqrt(4.0f / 3.0f), 1920 / std::sqrt(4.0f / 3.0f), 1440 / std::sqrt(4.0f / 3.0f)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Screen::setSize(c.width, c.height));
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4) << c.width << "x" << c.height << " match " << c.match;
        expectRect(canvas.rect(), {0, 0, c.canvasWidth, c.canvasHeight}, "canvas");
    }
}

TEST_F(LayoutTest, BrokenReferenceResolutionDrawsUnscaledWithAnError) {
    auto& canvas = engine.createObject("Canvas").addComponent<ui::Canvas>();
    // The width ratio would divide by this zero, so the canvas falls back to a scale of 1 and
    // names itself in the log.
    canvas.referenceResolution = {0, 1080};
    EXPECT_EQ(canvas.scaleFactor(), 1.0f);
    EXPECT_TRUE(platform::Log::contains("canvas 'Canvas' has a reference resolution of 0 × 1080"));
}

TEST_F(LayoutTest, ScreenRectWalksUpToTheCanvasAndScalesToTheScreen) {
    GameObject& root = engine.createObject("Canvas");
    root.addComponent<ui::Canvas>();
    GameObject& hud = engine.createObject("HUD", &root);  // no layout: fills the canvas
    GameObject& bar = engine.createObject("LevelBar", &hud);
    auto& barLayout = bar.addComponent<ui::RectTransform>();
    // The bar hangs from the canvas's top edge, 1920 - 200 = 1720 units wide and 80 high, so its
    // corner is at (100, 1000).
    barLayout.anchorMin = {0, 1};
    barLayout.anchorMax = {1, 1};
    barLayout.pivot = {0.5f, 1};
    barLayout.sizeDelta = {-200, 80};
    GameObject& fill = engine.createObject("Fill", &bar);
    auto& fillLayout = fill.addComponent<ui::RectTransform>();
    fillLayout.anchorMin = {0, 0};
    // The fill covers the left half of the bar, 860 units, at its full height. With a zero
    // sizeDelta the anchors alone decide its size.
    fillLayout.anchorMax = {0.5f, 1};
    fillLayout.sizeDelta = {0, 0};

    expectRect(*ui::canvasRectOf(fill), {100, 1000, 860, 80}, "in canvas units");
    expectRect(*ui::screenRectOf(fill), {100, 1000, 860, 80}, "on the reference screen");
    expectRect(*ui::screenRectOf(hud), {0, 0, 1920, 1080}, "a plain object fills its parent");

    // The scale falls to 0.5, so the same layout gives half of each number in pixels.
    ASSERT_TRUE(Screen::setSize(960, 540));
    expectRect(*ui::screenRectOf(fill), {50, 500, 430, 40}, "on a half-size screen");

    GameObject& loose = engine.createObject("Loose");
    loose.addComponent<ui::RectTransform>();
    // Without a canvas there is no scale to turn units into pixels, so the result is empty and not
    // a rectangle of zeros.
    EXPECT_FALSE(ui::screenRectOf(loose).has_value()) << "no canvas above";
}

TEST_F(LayoutTest, ScreenSizeMustBePositive) {
    EXPECT_FALSE(Screen::setSize(0, 720));
    EXPECT_FALSE(Screen::setSize(1280, -1));
    // Both refused sizes have left the width and the height alone, also the side that was valid,
    // such as the 720 in the first call.
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_TRUE(platform::Log::contains("the screen cannot be 0 × 720 pixels; it stays 1920 × 1080"));
    EXPECT_TRUE(Screen::setSize(1280, 720));
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_NEAR(Screen::aspect(), 16.0f / 9.0f, 1e-6);
}

}  // namespace
