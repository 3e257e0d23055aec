// The OpenGL renderer on a real (hidden) window: a small scene — a red box in front of the
// camera under a green sky, a white box behind the camera, a blue UI image in a corner and
// a white title — captured to a PNG whose pixels are checked. Skipped where no display can be
// opened (CI runs the suite under xvfb-run).

#include "support/engine_fixture.h"

#include "platform/render/camera.h"
#include "platform/render/graphics_device.h"
#include "platform/render/light.h"
#include "platform/render/portraits.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/picture.h"
#include "platform/render/render_settings.h"
#include "platform/ui/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <filesystem>

namespace {

class GlSmokeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        if (const std::string problem = platform::Window::displayProblem(); !problem.empty())
            GTEST_SKIP() << "no display for OpenGL: " << problem;
        platform::WindowOptions hidden;
        hidden.hidden = true;
        hidden.vsync = false;
        hidden.width = 160;
        hidden.height = 120;
        std::string error;
        window = platform::Window::open(hidden, error);
        if (!window) GTEST_SKIP() << "no window: " << error;
        auto device = platform::makeOpenGlDevice(engine.content().root());
        ASSERT_NE(device, nullptr) << "a display with a window, but the renderer does not start";
        platform::GraphicsDevice::install(std::move(device));
        platform::Screen::setSize(160, 120);
    }
    void TearDown() override {
        platform::GraphicsDevice::install(nullptr);
        window.reset();
        platform::Screen::setSize(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
    }

    // A canvas of the window's size, and an image on it with its bottom-left corner at `at`.
    platform::GameObject& canvas() {
        auto& c = engine.createObject("Canvas");
        c.addComponent<platform::ui::Canvas>().referenceResolution = {160, 120};
        return c;
    }
    platform::ui::Image& imageOn(platform::GameObject& canvas, const char* sprite, glm::vec2 at, glm::vec2 size) {
        auto& o = engine.createObject(sprite, &canvas);
        auto& rect = o.addComponent<platform::ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
        auto& image = o.addComponent<platform::ui::Image>();
        image.sprite = sprite;
        return image;
    }

    std::unique_ptr<platform::Window> window;
};

std::array<int, 3> pixel(const platform::Picture& p, int x, int y) {
    const std::uint8_t* px = p.at(x, y);
    return {px[0], px[1], px[2]};
}

TEST_F(GlSmokeTest, ASceneIsDrawnAndSavedAsAPng) {
    auto& settings = engine.createObject("World").addComponent<platform::RenderSettings>();
    settings.skyColor = {0, 1, 0, 1};
    settings.fog = false;
    settings.ambientColor = {1, 1, 1, 1};

    auto& cameraObject = engine.createObject("Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.addComponent<platform::Camera>();

    auto& box = engine.createObject("Box");
    box.transform().setPosition({0, 0, 5});
    auto& mesh = box.addComponent<platform::MeshRenderer>();
    mesh.color = {1, 0, 0, 1};
    mesh.unlit = true;
    mesh.size = {2, 2, 2};

    // Behind the camera: never seen.
    auto& behind = engine.createObject("Behind");
    behind.transform().setPosition({0, 0, -5});
    behind.addComponent<platform::MeshRenderer>().size = {50, 50, 1};

    auto& canvas = engine.createObject("Canvas");
    canvas.addComponent<platform::ui::Canvas>().referenceResolution = {160, 120};
    auto& corner = engine.createObject("Corner", &canvas);
    auto& rect = corner.addComponent<platform::ui::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.sizeDelta = {20, 20};
    corner.addComponent<platform::ui::Image>().color = {0, 0, 1, 1};
    auto& title = engine.createObject("Title", &canvas);
    auto& text = title.addComponent<platform::ui::Text>();
    text.setText("<b>Moonfang</b>");
    text.fontSize = 24;
    text.alignment = platform::ui::TextAlignment::UpperCenter;

    const std::string path = engine.content().root() + "/shots/smoke.png";
    std::string error;
    ASSERT_TRUE(platform::saveScreenshot(engine, path, error)) << error;
    if (const char* keep = std::getenv("MOONFANG_KEEP_SMOKE_PNG")) std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);

    const auto read = platform::loadTexture("shots/smoke.png", engine.content().root());
    ASSERT_TRUE(read) << "the PNG reads back";
    const platform::Picture& shot = *read;
    const int w = shot.width, h = shot.height;
    ASSERT_EQ(w, 160);
    ASSERT_EQ(h, 120);

    EXPECT_EQ(pixel(shot, 80, 60), (std::array<int, 3>{255, 0, 0})) << "the box fills the centre";
    EXPECT_EQ(pixel(shot, 150, 10), (std::array<int, 3>{0, 255, 0})) << "the sky around it";
    EXPECT_EQ(pixel(shot, 5, 115), (std::array<int, 3>{0, 0, 255})) << "the image in the bottom-left (rows from the top)";
    // The box's near face, 2 m tall and 4 m away under a 60° view, spans 2 / (2 × 4 × tan 30°)
    // of the height.
    int red = 0;
    for (int y = 0; y < h; ++y) red += pixel(shot, 80, y) == std::array<int, 3>{255, 0, 0};
    EXPECT_NEAR(red, 120 * 2 / (2 * 4 * std::tan(glm::radians(30.0f))), 2) << "the box's height on the screen";
    // The title is drawn: white glyphs across the top band, none below it.
    int lit = 0, litBelow = 0;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < 30; ++y) lit += pixel(shot, x, y) == std::array<int, 3>{255, 255, 255};
        for (int y = 90; y < h; ++y) litBelow += pixel(shot, x, y) == std::array<int, 3>{255, 255, 255};
    }
    EXPECT_GT(lit, 40) << "white glyphs in the top band";
    EXPECT_EQ(litBelow, 0);
}

TEST_F(GlSmokeTest, WithoutACameraOnlyTheSkyAndTheUiAreDrawn) {
    engine.createObject("Box").addComponent<platform::MeshRenderer>();
    auto picture = platform::GraphicsDevice::current()->capture(engine, 32, 16);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 32);
    const platform::RenderSettings defaults;
    EXPECT_NEAR(picture->at(16, 8)[2], defaults.skyColor.b * 255, 1.5);
    EXPECT_FALSE(platform::GraphicsDevice::current()->capture(engine, 0, 16));
}

}  // namespace

namespace {

// Icons drawn from their shapes: solid where the shape is, the background through its holes
// and round it.
TEST_F(GlSmokeTest, IconsAreDrawnFromTheirShapes) {
    engine.createObject("World").addComponent<platform::RenderSettings>().skyColor = {0, 0, 0, 1};
    auto& screen = canvas();
    // Taller than wide: an icon stays square in the middle.
    imageOn(screen, "coin", {0, 10}, {80, 100});
    imageOn(screen, "lock", {80, 10}, {80, 100});
    auto picture = platform::GraphicsDevice::current()->capture(engine, 160, 120);
    ASSERT_TRUE(picture);
    // An icon's point (x, y in -1..1 of its 80-pixel square, +y up) as a pixel, rows from the top.
    const auto at = [&](float left, float x, float y) {
        const int px = static_cast<int>(left + 40 + x * 40), py = static_cast<int>(120 - (60 + y * 40));
        return static_cast<int>(picture->at(px, py)[0]);
    };
    struct Case {
        const char* what;
        float left, x, y;
        bool drawn;
    };
    const Case cases[] = {
        {"the coin's rim", 0, 0, -0.82f, true},
        {"the coin's face", 0, 0.55f, 0.3f, true},
        {"the moon struck in it", 0, -0.3f, 0, false},
        {"beyond the coin", 0, 0.85f, 0.85f, false},
        {"the lock's body", 80, 0.45f, -0.6f, true},
        {"its keyhole", 80, 0, -0.22f, false},
        {"its shackle", 80, 0, 0.58f, true},
        {"inside the shackle", 80, 0, 0.3f, false},
        {"above the lock", 80, 0, 0.9f, false},
    };
    for (const Case& c : cases) {
        if (c.drawn) EXPECT_GT(at(c.left, c.x, c.y), 200) << c.what;
        else EXPECT_LT(at(c.left, c.x, c.y), 60) << c.what;
    }
}

// The sky fades from the fog colour at the horizon to the sky colour overhead, and the
// sun shows where its light comes from.
TEST_F(GlSmokeTest, TheSkyFadesToTheHorizonAndShowsTheSun) {
    auto& settings = engine.createObject("World").addComponent<platform::RenderSettings>();
    settings.skyColor = {0, 0, 1, 1};
    settings.fogColor = {1, 0, 0, 1};
    auto& camera = engine.createObject("Camera");
    camera.setTag("MainCamera");
    camera.addComponent<platform::Camera>();
    auto& sun = engine.createObject("Sun");
    // Shining toward the camera and down from 20° above the horizon ahead of it.
    sun.transform().setRotation(glm::angleAxis(glm::radians(-20.0f), glm::vec3(1, 0, 0)) *
                                glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    sun.addComponent<platform::Light>();
    auto picture = platform::GraphicsDevice::current()->capture(engine, 160, 120);
    ASSERT_TRUE(picture);
    const std::uint8_t* top = picture->at(10, 2);
    EXPECT_GT(top[2], 200) << "overhead: the sky colour";
    EXPECT_LT(top[0], 60);
    const std::uint8_t* horizon = picture->at(10, 61);
    EXPECT_GT(horizon[0], 200) << "at the horizon: the fog colour";
    EXPECT_LT(horizon[2], 60);
    const int sunRow = static_cast<int>(60 - 60 * std::tan(glm::radians(20.0f)) / std::tan(glm::radians(30.0f)));
    const std::uint8_t* disc = picture->at(80, sunRow);
    EXPECT_GT(disc[0], 230) << "the sun's disc";
    EXPECT_GT(disc[1], 230);
    EXPECT_GT(disc[2], 200);
}

// A portrait is the model drawn off screen once and shown in its image: the creature in
// the middle, the card's colour round it.
TEST_F(GlSmokeTest, APortraitShowsItsModel) {
    writeContent("models/blob.json", R"({"coats": {"red": {"base": [1, 0, 0]}},
        "parts": [{"name": "Body", "volumes": [{"from": [0, 0.5, -0.3], "to": [0, 0.5, 0.3], "radius": 0.3}]}]})");
    engine.createObject("World").addComponent<platform::RenderSettings>().skyColor = {0, 0, 0, 1};
    imageOn(canvas(), "portrait:blob", {0, 0}, {120, 120});
    platform::forgetPortraits();
    for (int frame = 0; frame < 2; ++frame) {  // drawn once, shown on every frame after
        auto picture = platform::GraphicsDevice::current()->capture(engine, 160, 120);
        ASSERT_TRUE(picture);
        const std::uint8_t* middle = picture->at(60, 60);
        EXPECT_GT(middle[0], 120) << "the red creature";
        EXPECT_LT(middle[1], 40);
        const std::uint8_t* corner = picture->at(2, 2);
        EXPECT_LT(corner[0] + corner[1] + corner[2], 10) << "nothing round it";
    }
}

}  // namespace
