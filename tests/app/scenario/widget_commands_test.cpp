// The commands a player's hand and eye stand for in a script: pressing a button, setting
// a toggle, reading a label and an animator's state — and the ways each one refuses.

#include "app/scenario/scenario_fixture.h"

#include <gmock/gmock.h>

namespace {

using app_testing::ScenarioTest;
using app_testing::ScriptCase;

// Gives each test a menu scene whose widgets can be pressed, toggled and read, next to a door and
// a wolf that show whether a widget's listeners were told.
class WidgetCommandsTest : public ScenarioTest {
protected:
    WidgetCommandsTest() {
        // Locked, Off and Buy each have one thing that stops a press: not interactable, a disabled
        // component, a hidden parent. Start hides the Door when clicked and Music makes the wolf
        // howl when its value changes, so a script can see either event from outside the widget.
        writeContent("menu.json", R"({"objects": [
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Title", "components": [{"type": "Text", "fields": {"text": "Level <b>3</b>"}}]},
            {"name": "Start", "components": [{"type": "Button", "fields": {"onClick": [
              {"call": "@/Door.setActive", "arg": false}]}}]},
            {"name": "Locked", "components": [{"type": "Button", "fields": {"interactable": false}}]},
            {"name": "Off", "components": [{"type": "Button", "enabled": false}]},
            {"name": "Shop", "active": false, "children": [
              {"name": "Buy", "components": [{"type": "Button"}]}]},
            {"name": "Music", "components": [{"type": "Toggle", "fields": {"isOn": true, "onValueChanged": [
              {"call": "@/Wolf:Wolf.Howl"}]}}]}]},
          {"name": "Door"},
          {"name": "Wolf", "components": [{"type": "Wolf"},
            {"type": "Animator", "fields": {"states": ["Wolfr_Idle", "Wolfr_Turn_Left"]}}]}
        ]})");
        // EXPECT is used because a fatal GoogleTest assertion returns from its function and so
        // cannot stand in a constructor.
        EXPECT_NE(engine.scenes().loadSceneNow("menu.json"), nullptr);
    }
};

TEST_F(WidgetCommandsTest, CommandsActOnTheWidgetsAndReportWhatIsWrong) {
    // Text is compared with its markup, so "Level 3" does not match the Title. A state name may be
    // written bare or in quotes.
    const ScriptCase cases[] = {
        {"press @/Canvas/Start\nexpect active @/Door false", ""},
        {"press @/Canvas/Locked", "the Button on @/Canvas/Locked is not interactable"},
        {"press @/Canvas/Off", "the Button on @/Canvas/Off is disabled"},
        {"press @/Canvas/Shop/Buy", "@/Canvas/Shop/Buy is hidden (under a hidden parent)"},
        {"call @/Canvas/Start.setActive false\npress @/Canvas/Start", "@/Canvas/Start is hidden"},
        {"press @/Canvas/Title", "@/Canvas/Title has no Button"},
        {"press @/Canvas/Nowhere", "no object at @/Canvas/Nowhere"},
        // Already on: nothing is told; switched off, the wolf hears of it.
        {"toggle @/Canvas/Music on\nexpect field @/Wolf:Wolf.howling false", ""},
        {"toggle @/Canvas/Music off\nexpect field @/Wolf:Wolf.howling true\nexpect field @/Canvas/Music:Toggle.isOn false", ""},
        {"toggle @/Canvas/Start on", "@/Canvas/Start has no Toggle"},
        {"expect text @/Canvas/Title \"Level <b>3</b>\"", ""},
        {"expect text @/Canvas/Title \"Level 3\"", "expected \"Level 3\", found \"Level <b>3</b>\""},
        {"expect text @/Door \"\"", "@/Door has no Text"},
        {"expect state @/Wolf Wolfr_Idle", ""},
        {"call @/Wolf:Animator.Play \"Wolfr_Turn_Left\"\nexpect state @/Wolf \"Wolfr_Turn_Left\"", ""},
        {"expect state @/Wolf Wolfr_Run", "expected state \"Wolfr_Run\", found \"Wolfr_Idle\""},
        {"expect state @/Canvas/Title Idle", "@/Canvas/Title has no Animator"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // Rows change the scene, so each starts from a fresh load. Without it the wolf would still
        // be in Wolfr_Turn_Left after the Animator.Play row, and the next row, which expects
        // Wolfr_Idle to be found, would fail.
        ASSERT_NE(engine.scenes().loadSceneNow("menu.json"), nullptr);
        app_testing::expectOutcome(run(c.script), c);
    }
}

TEST_F(WidgetCommandsTest, MalformedWidgetLinesAreRefused) {
    // These lines are wrong in form, whatever the scene holds. On and off must be bare words, so a
    // quoted "on" is refused, and press takes a path, not the first of a type. A quoted but empty
    // state name counts as missing.
    const ScriptCase cases[] = {
        {"press", "missing object"},
        {"press @/Canvas/Start @/Door", "unexpected '@/Door'"},
        {"press @*Button", "expected an object path like @/Canvas/HUD"},
        {"toggle @/Canvas/Music maybe", "expected on or off, found 'maybe'"},
        {"toggle @/Canvas/Music \"on\"", "expected on or off, found '\"on\"'"},
        {"toggle @/Canvas/Music", "missing on or off"},
        {"expect text @/Canvas/Title", "missing text"},
        {"expect state @/Wolf \"\"", "missing state name"},
        {"screenshot", "missing file name (usage: screenshot FILE)"},
        {"screenshot menu.png extra.png", "unexpected 'extra.png'"},
    };
    // No reload is needed between rows, since every one is expected to be refused and none is
    // meant to change the scene.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        app_testing::expectRefused(run(c.script), c);
    }
}

}  // namespace
