// The OpenGL renderer on a real (hidden) window: a small scene — a red box in front of the
// camera under a green sky, a white box behind the camera, a blue UI image in a corner and
// a white title — captured to a PNG whose pixels are checked. Skipped where no display can be
// opened (CI runs the suite under xvfb-run).

#include "support/engine_fixture.h"

#include "platform/render/camera.h"
#include "platform/render/graphics_device.h"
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
