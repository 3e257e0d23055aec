// Texts that name the player's controls, and the back key's order among open panels.

#include "frontend/back_key.h"
#include "frontend/controls_hint.h"

#include "app/game_registry.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scenes/scene_manager.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

class ControlsAndBackTest : public testing_support::EngineTest {
protected:
    // Input is reached through static calls, so what an earlier test left is cleared first. Touch
    // is set before any scene loads, because the hint test expects the touch words from the start.
    ControlsAndBackTest() {
        app::registerGameComponents(engine.registry());
        platform::Input::reset();
        platform::Input::setControlScheme(platform::ControlScheme::Touch);
    }
    // Puts the shared control scheme back, so that a test which ended on another scheme does not
    // pass it on.
    ~ControlsAndBackTest() override { platform::Input::setControlScheme(platform::ControlScheme::Touch); }

    // Here objects is the whole list of the scene, so it carries its own commas between objects
    // and none at the start.
    platform::Scene& load(const std::string& objects) {
        writeContent("scenes/test.json", R"({"objects": [)" + objects + "]}");
        platform::Scene* scene = engine.scenes().loadSceneNow("scenes/test.json");
        EXPECT_NE(scene, nullptr) << platform::Log::lines().back().text;
        engine.tick();
        return *scene;
    }
};

TEST_F(ControlsAndBackTest, HintNamesTheControlsInUseAndFollowsAChange) {
    platform::Scene& scene = load(R"({"name": "Hint", "components": [{"type": "Text"},
        {"type": "ControlsHint", "fields": {"text": "@/Hint:Text", "touch": "Drag the stick",
         "keyboard": "Press W A S D", "gamepad": ""}}]})");
    auto* text = scene.find("Hint")->getComponent<platform::ui::Text>();
    EXPECT_EQ(text->text(), "Drag the stick");

    struct Case {
        platform::ControlScheme scheme;
        const char* shown;
    };
    // An empty text falls back to the touch words.
    for (const Case& c : {Case{platform::ControlScheme::KeyboardMouse, "Press W A S D"},
                          Case{platform::ControlScheme::Gamepad, "Drag the stick"},
                          Case{platform::ControlScheme::KeyboardMouse, "Press W A S D"},
                          Case{platform::ControlScheme::Touch, "Drag the stick"}}) {
        platform::Input::setControlScheme(c.scheme);
        engine.tick();
        EXPECT_EQ(text->text(), c.shown);
    }
}

// Each panel's BackKey points to that panel's Close button, whose click list hides the panel. A
// hidden panel therefore shows that the key went through the button.
TEST_F(ControlsAndBackTest, BackKeyClosesTheNewestPanelOnlyOncePerPress) {
    platform::Scene& scene = load(R"(
        {"name": "Under", "components": [{"type": "BackKey", "fields": {"button": "@/Under/Close:Button"}}],
         "children": [{"name": "Close", "components": [{"type": "Button", "fields": {"onClick": [{"call": "@/Under.setActive", "arg": false}]}}]}]},
        {"name": "Over", "active": false, "components": [{"type": "BackKey", "fields": {"button": "@/Over/Close:Button"}}],
         "children": [{"name": "Close", "components": [{"type": "Button", "fields": {"onClick": [{"call": "@/Over.setActive", "arg": false}]}}]}]})");
    platform::GameObject& under = *scene.find("Under");
    platform::GameObject& over = *scene.find("Over");
    over.setActive(true);  // opened over the first panel

    // As the player's loop does: the frame's input first, then the frame.
    const auto press = [&] {
        // The key stays down for two frames and is then let go. The first frame closes Over, which
        // leaves Under as the newest open panel. The second frame must not close it, as a held key
        // is still the same press.
        for (bool down : {true, true, false}) {
            platform::Input::beginFrame();
            platform::Input::setKey(platform::Key::Escape, down);
            engine.tick();
        }
    };
    press();
    EXPECT_FALSE(over.activeSelf());
    EXPECT_TRUE(under.activeSelf()) << "one press closes one panel";
    press();
    EXPECT_FALSE(under.activeSelf());
}

}  // namespace
}  // namespace game
