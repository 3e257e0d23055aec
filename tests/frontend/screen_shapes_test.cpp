// The real menu and HUD at every screen shape a phone or a desktop window gives, from 4:3 to
// 21:9 and small windows: no control covers another, and the HUD's top row stays clear of
// the top banner, which keeps its size in pixels.

#include "app/game_registry.h"
#include "core/util.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/render/screen.h"
#include "platform/scenes/scene.h"
#include "platform/scenes/scene_manager.h"
#include "platform/store/store.h"
#include "platform/ui/rect.h"
#include "platform/ui/screen_rect.h"
#include "support/engine_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

struct Shape {
    int width, height;
};
// Width to height: 4:3, 16:9 at two sizes, 21:9, a flat 3.2:1 window, an upright 8:9 window and
// 5:3. The size matters as well as the ratio, because the banner's 320 × 50 pixels take a larger
// share of a small screen.
const Shape kShapes[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {2520, 1080}, {1280, 400}, {640, 720}, {800, 480}};

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0–10 and
// 10–20 fail on 10 < 10.
bool overlap(const platform::ui::Rect& a, const platform::ui::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class ScreenShapesTest : public testing_support::EngineTest {
protected:
    ScreenShapesTest() {
        // An in-memory store keeps runs apart. It becomes the current one before any scene loads,
        // so components that read settings as they start find it.
        store_ = platform::Store::open(":memory:");
        platform::Store::setCurrent(store_.get());
        app::registerGameComponents(engine.registry());
        engine.content().setRoot(MOONFANG_TEST_CONTENT_DIR);
        EXPECT_TRUE(engine.scenes().readBuildList());
    }
    ~ScreenShapesTest() override {
        // The size is set through a static call, so the last shape tried would otherwise carry
        // over into other tests.
        platform::Screen::setSize(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
        // The current store is a plain pointer to store_. It is cleared here because members are
        // destroyed after this body has run, and it must not outlive the store.
        platform::Store::setCurrent(nullptr);
    }

    // Hidden objects too.
    platform::GameObject* find(const std::string& path) {
        // Loaded scenes are searched in order and the first match wins.
        for (platform::Scene* scene : engine.scenes().loadedScenes())
            if (platform::GameObject* o = scene->find(path)) return o;
        // ADD_FAILURE records the failure without ending the test, so the caller still receives a
        // null pointer.
        ADD_FAILURE() << "no " << path;
        return nullptr;
    }

    platform::ui::Rect rectOf(const std::string& path) {
        platform::GameObject* object = find(path);
        if (!object) {
            ADD_FAILURE() << "no " << path;
            return {};
        }
        // An object without a screen rectangle is recorded as a failure, and a default rectangle
        // stands in so that the remaining pairs are still compared.
        auto rect = platform::ui::screenRectOf(*object);
        EXPECT_TRUE(rect.has_value()) << path;
        return rect.value_or(platform::ui::Rect{});
    }

    // Each pair of widgets stays apart on every shape.
    void expectApart(const std::vector<std::pair<std::string, std::string>>& pairs, const Shape& shape) {
        for (const auto& [a, b] : pairs)
            EXPECT_FALSE(overlap(rectOf(a), rectOf(b))) << a << " covers " << b << " at " << shape.width << "x" << shape.height;
    }

private:
    std::unique_ptr<platform::Store> store_;
};

TEST_F(ScreenShapesTest, MenuButtonsStayApart) {
    for (const Shape& shape : kShapes) {
        // The size is set before the load, so the scene starts at this shape rather than being
        // resized afterwards.
        platform::Screen::setSize(shape.width, shape.height);
        engine.scenes().loadScene(1);
        engine.advance(1.0);
        // The welcome-back panel can take the main panel's place. Forcing one off and the other on
        // makes the buttons visible whichever came up, and a tick passes before they are measured.
        find("Canvas/MainMenu/WelcomeBack")->setActive(false);
        find("Canvas/MainMenu/Panel")->setActive(true);
        engine.tick();
        const std::string buttons = "Canvas/MainMenu/Panel/Buttons/";
        expectApart({{buttons + "PlayButton", "Canvas/MainMenu/Panel/Cash"},
                     {buttons + "PlayButton", "Canvas/MainMenu/Panel/Title"},
                     {buttons + "SettingsButton", buttons + "RateButton"},
                     {"Canvas/MainMenu/Panel/Title", "Canvas/MainMenu/Panel/Cash"}},
                    shape);
    }
}

TEST_F(ScreenShapesTest, HudTopRowClearsTheBannerAndItsNeighbours) {
    for (const Shape& shape : kShapes) {
        platform::Screen::setSize(shape.width, shape.height);
        Util::currentLevel = 0;
        engine.scenes().loadScene(2);
        engine.advance(0.5);
        // The top banner: 320 × 50 pixels, centred at the top (the screen's y runs up).
        const platform::ui::Rect banner{(shape.width - 320) / 2.0f, shape.height - 50.0f, 320, 50};
        // For 1280 × 400 the banner spans x from 480 to 800 and y from 350 to 400; since y runs
        // up, anything reaching above 350 within that span counts as covered.
        for (const char* part : {"Canvas/HUD/LevelBar", "Canvas/HUD/LevelBar/CurrentLevel", "Canvas/HUD/LevelBar/NextLevel"})
            EXPECT_FALSE(overlap(rectOf(part), banner)) << part << " is under the banner at " << shape.width << "x" << shape.height;
        expectApart({{"Canvas/HUD/LevelBar", "Canvas/HUD/CashCounter"},
                     {"Canvas/HUD/CashCounter", "Canvas/HUD/PauseButton"}},
                    shape);
    }
}

}  // namespace
}  // namespace game
