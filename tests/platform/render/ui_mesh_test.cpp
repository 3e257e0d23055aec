// The screen layer: widgets in draw order with their screen rectangles (hidden ones left
// out, the canvas's scale applied), images cut by their fill, the default looks of bare
// widgets, and one glyph quad per visible character of a label.

#include "support/engine_fixture.h"

#include "platform/input/joystick.h"
#include "platform/render/font.h"
#include "platform/render/portraits.h"
#include "platform/ui/screen.h"
#include "platform/render/ui_mesh.h"
#include "platform/ui/widget_order.h"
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
using platform::UiFill;
namespace ui = platform::ui;

class UiMeshTest : public testing_support::EngineTest {
protected:
    UiMeshTest() {
        platform::Screen::setSize(960, 540);
        canvas = &engine.createObject("Canvas");
        canvas->addComponent<ui::Canvas>();  // 1920 × 1080 on a 960 × 540 screen: half a pixel a unit
    }
    ~UiMeshTest() override { platform::Screen::setSize(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight); }

    GameObject& widget(const std::string& name, glm::vec2 centre, glm::vec2 size, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent ? parent : canvas);
        auto& r = o.addComponent<ui::RectTransform>();
        r.anchorMin = r.anchorMax = {0, 0};
        r.anchoredPosition = centre;
        r.sizeDelta = size;
        return o;
    }
    static std::size_t quads(const platform::UiMesh& m) { return m.indices.size() / 6; }

    GameObject* canvas = nullptr;
};

TEST_F(UiMeshTest, WidgetsComeInDrawOrderOnTheScreen) {
    GameObject& panel = widget("Panel", {400, 300}, {200, 100});
    widget("Child", {0, 0}, {50, 50}, &panel);
    widget("Hidden", {0, 0}, {10, 10}).setActive(false);
    widget("Last", {1000, 500}, {100, 100});
    const auto widgets = platform::widgetsInDrawOrder(engine);
    ASSERT_EQ(widgets.size(), 4u);  // the canvas, the panel, its child, the last
    EXPECT_EQ(widgets[0].object, canvas);
    EXPECT_EQ(widgets[1].object->name(), "Panel");
    EXPECT_EQ(widgets[2].object->name(), "Child");
    EXPECT_EQ(widgets[3].object->name(), "Last");
    EXPECT_EQ(widgets[1].screenRect, (ui::Rect{150, 125, 100, 50})) << "canvas units halved on this screen";
    EXPECT_FLOAT_EQ(widgets[1].scale, 0.5f);
}

TEST_F(UiMeshTest, ImagesAreCutByTheirFillAndInvisibleOnesLeftOut) {
    auto& bar = widget("Bar", {500, 500}, {400, 100}).addComponent<ui::Image>();
    bar.fillMethod = ui::FillMethod::Horizontal;
    bar.setFillAmount(0.25f);
    bar.sprite = "rounded";  // cut by its fill, it is one quad shaped as the whole bar
    auto& none = widget("Empty", {500, 500}, {400, 100}).addComponent<ui::Image>();
    none.fillMethod = ui::FillMethod::Vertical;
    none.setFillAmount(0);
    widget("Clear", {500, 500}, {400, 100}).addComponent<ui::Image>().color = {1, 1, 1, 0};
    auto& clock = widget("Clock", {100, 100}, {100, 100}).addComponent<ui::Image>();
    clock.fillMethod = ui::FillMethod::Radial360;
    clock.setFillAmount(0.5f);
    clock.sprite = "circle";

    const auto mesh = platform::buildUiMesh(engine, nullptr);
    const auto& v = mesh.vertices;
    ASSERT_GE(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, 50) << "a quarter of 200 px";
    EXPECT_FLOAT_EQ(v[1].uv.x, 0.25f) << "the shape is that of the whole bar, cut";
    EXPECT_EQ(v[0].shape.x, static_cast<float>(UiFill::Rounded));
    EXPECT_EQ(v[0].shape.y, 200);
    // The clock: a fan of 32 slices over half a turn, shaped as a circle.
    EXPECT_EQ(mesh.indices.size(), 6u + 32u * 3u);
    EXPECT_EQ(v.back().shape.x, static_cast<float>(UiFill::Ellipse));
    EXPECT_NEAR(v.back().position.y, 25, 1e-3f) << "half a turn clockwise from the top ends at the bottom";
}

TEST_F(UiMeshTest, BareWidgetsGetTheirOwnLooks) {
    widget("Play", {300, 300}, {200, 80}).addComponent<ui::Button>();
    auto& slider = widget("Progress", {300, 500}, {400, 40}).addComponent<ui::Slider>();
    slider.setValue(0.5f);
    widget("Music", {300, 700}, {200, 80}).addComponent<ui::Toggle>();
    widget("Stick", {300, 900}, {200, 200}).addComponent<platform::Joystick>();
    const auto mesh = platform::buildUiMesh(engine, nullptr);
    // A whole rounded shape is three bands and four corners, a pill has no middle band (6
    // quads): the slider's track 6 and its cut fill 1, the toggle's pill 6 and knob 1, the
    // stick's base, ring and knob 3. A button without an image draws nothing: it is a
    // plain hit area.
    EXPECT_EQ(quads(mesh), 17u);
    slider.setValue(0);
    EXPECT_EQ(quads(platform::buildUiMesh(engine, nullptr)), 16u) << "an empty slider has no fill";
    engine.createObject("Number", &slider.gameObject());
    slider.setValue(0.5f);
    EXPECT_EQ(quads(platform::buildUiMesh(engine, nullptr)), 17u) << "a labelled bar still shows its fill";
}

TEST_F(UiMeshTest, AnOpaqueFullScreenImageHidesWhatIsUnderIt) {
    widget("Hud", {200, 200}, {100, 100}).addComponent<ui::Image>();
    auto& curtain = widget("Loading", {960, 540}, {1920, 1080}).addComponent<ui::Image>();
    curtain.color = {0, 0, 0, 1};
    widget("Bar", {960, 100}, {800, 40}).addComponent<ui::Image>();
    const ui::Rect screen{0, 0, 960, 540};

    auto mesh = platform::buildUiMesh(engine, nullptr);
    ASSERT_EQ(quads(mesh), 3u);
    ASSERT_TRUE(mesh.dropHiddenUnder(screen));
    ASSERT_EQ(quads(mesh), 2u) << "the HUD under the curtain is dropped";
    EXPECT_EQ(mesh.vertices[mesh.indices[0]].color, glm::vec4(0, 0, 0, 1));
    EXPECT_TRUE(mesh.dropHiddenUnder(screen)) << "the curtain itself stays and still covers";
    EXPECT_EQ(quads(mesh), 2u);

    curtain.color.a = 0.9f;
    EXPECT_FALSE(platform::buildUiMesh(engine, nullptr).coverOf(screen)) << "a see-through curtain hides nothing";
    curtain.color.a = 1;
    curtain.sprite = "rounded";
    EXPECT_FALSE(platform::buildUiMesh(engine, nullptr).coverOf(screen)) << "nor does one with round corners";
    curtain.sprite = "";
    curtain.gameObject().getComponent<ui::RectTransform>()->sizeDelta = {1900, 1080};
    EXPECT_FALSE(platform::buildUiMesh(engine, nullptr).coverOf(screen)) << "nor one that leaves a strip";
}

TEST_F(UiMeshTest, LabelsGiveOneQuadPerVisibleCharacter) {
    const auto font = platform::Font::load(engine.content().root());
    if (!font) GTEST_SKIP() << "no DejaVu font installed";
    auto& label = widget("Title", {960, 540}, {1600, 200}).addComponent<ui::Text>();
    label.setText("<b>Moon</b> fang\n<color=red>!</color>");
    label.fontSize = 40;
    const auto mesh = platform::buildUiMesh(engine, font.get());
    ASSERT_EQ(quads(mesh), 9u) << "M o o n f a n g !";
    EXPECT_EQ(mesh.vertices.back().color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(mesh.vertices.front().shape.x, static_cast<float>(UiFill::Glyph));
    // Drawn at the canvas's scale: a 40-unit font is 20 pixels on this screen.
    float top = -1e9f, bottom = 1e9f;
    for (std::size_t i = 0; i < 16; ++i) {  // "Moon"
        top = std::max(top, mesh.vertices[i].position.y);
        bottom = std::min(bottom, mesh.vertices[i].position.y);
    }
    EXPECT_NEAR(top - bottom, 20 * font->ascent(1), 3);
    label.setEnabled(false);
    EXPECT_TRUE(platform::buildUiMesh(engine, font.get()).empty());
}

}  // namespace

namespace {

// Icons and portraits by their sprites: an icon's number rides on its quad; a portrait not
// drawn yet is asked for and left out, and once drawn shows as a picture; one that could
// not be made is not asked for again.
TEST_F(UiMeshTest, IconsAndPortraitsAreNamedByTheirSprites) {
    struct Case {
        const char* sprite;
        UiFill fill;
        float icon;
    };
    const Case cases[] = {
        {"cash", UiFill::Icon, 1},      {"coin", UiFill::Icon, 1},     {"lock", UiFill::Icon, 2},
        {"soundpic", UiFill::Icon, 3},  {"pause", UiFill::Icon, 8},    {"glow", UiFill::Icon, 14},
        {"portrait", UiFill::Solid, 0}, {"Lock", UiFill::Solid, 0},
    };
    for (const Case& c : cases) {
        GameObject& o = widget(c.sprite, {300, 300}, {100, 80});
        o.addComponent<ui::Image>().sprite = c.sprite;
        const auto mesh = platform::buildUiMesh(engine, nullptr);
        ASSERT_EQ(quads(mesh), 1u) << c.sprite;
        const glm::vec4 shape = mesh.vertices[mesh.indices[0]].shape;
        EXPECT_EQ(shape.x, static_cast<float>(c.fill)) << c.sprite;
        if (c.fill == UiFill::Icon) {
            EXPECT_EQ(shape.w, c.icon) << c.sprite;
        }
        EXPECT_TRUE(mesh.wantedPortraits.empty());
        engine.destroy(o);
        engine.tick();
    }

    platform::forgetPortraits();
    widget("Card", {200, 200}, {100, 100}).addComponent<ui::Image>().sprite = "portrait:bear";
    widget("Broken", {400, 200}, {100, 100}).addComponent<ui::Image>().sprite = "portrait:nobody";
    auto mesh = platform::buildUiMesh(engine, nullptr);
    EXPECT_EQ(quads(mesh), 0u) << "not drawn yet";
    EXPECT_EQ(mesh.wantedPortraits, (std::vector<std::string>{"portrait:bear", "portrait:nobody"}));

    platform::Picture picture;
    picture.width = picture.height = 2;
    picture.rgba.assign(16, 255);
    platform::keepPortrait("portrait:bear", platform::spriteOf(platform::makeTexture(picture)));
    platform::keepPortrait("portrait:nobody", nullptr);
    mesh = platform::buildUiMesh(engine, nullptr);
    ASSERT_EQ(quads(mesh), 1u);
    EXPECT_EQ(mesh.vertices[mesh.indices[0]].shape.x, static_cast<float>(UiFill::Picture));
    EXPECT_TRUE(mesh.wantedPortraits.empty()) << "one that could not be made is not asked for again";
    platform::forgetPortraits();
}

}  // namespace
