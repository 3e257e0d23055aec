// Widgets written in a scene file: a canvas with a button that hides a panel and a toggle
// whose change reaches a settings component with the toggle itself; their fields read back.

#include "support/engine_fixture.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using platform::GameObject;
namespace ui = platform::ui;

// Stands in for a settings screen that follows its toggles.
struct Settings : platform::Component {
    std::vector<std::string> heard;
    // Notes the sender's name and the state it has during the call, so a test sees both who called
    // and whether the new state was already set. A null sender is noted too, instead of being
    // followed.
    void OnMusic(ui::Toggle* toggle) {
        heard.push_back(toggle ? toggle->name() + (toggle->isOn() ? " on" : " off") : "nobody");
    }
};

class UiSceneTest : public testing_support::EngineTest {
protected:
    UiSceneTest() {
        // The type and its operation are registered before a test loads the scene, because the
        // scene names both as text.
        engine.registry().component<Settings>("Settings").op("OnMusic", &Settings::OnMusic);
        // A call is written as a path from the scene's root, with a component after the colon
        // where the operation belongs to one: setActive goes to the Panel object itself, OnMusic
        // to the Settings component. The toggle refers to Settings although that object comes
        // later in the file. Panel has no layout, so it fills the canvas and Title is placed
        // against the canvas's full size.
        writeContent("menu.json", R"({"objects": [
          {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}],
           "children": [
             {"name": "Panel", "children": [
               {"name": "Title", "components": [
                 {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                      "sizeDelta": [0, 100]}},
                 {"type": "Text", "fields": {"text": "<b>Moonfang</b>", "fontSize": 48, "color": "#ffd000",
                                             "alignment": 4}}]},
               {"name": "Close", "components": [{"type": "Button", "fields": {"onClick": [
                 {"call": "@/Canvas/Panel.setActive", "arg": false}]}}]},
               {"name": "Music", "components": [{"type": "Toggle", "fields": {"isOn": true, "onValueChanged": [
                 {"call": "@/Settings:Settings.OnMusic", "arg": "@sender"}]}}]},
               {"name": "Bar", "components": [{"type": "Slider", "fields": {"maxValue": 10, "value": 4}}]},
               {"name": "Fill", "components": [{"type": "Image", "fields": {"sprite": "bar", "fillAmount": 0.25,
                                                                         "fillMethod": 1}}]}]}]},
          {"name": "Settings", "components": [{"type": "Settings"}]}
        ]})");
    }
    // The result is dereferenced at once, so a scene must be active and the path must exist in it;
    // on() needs the component to be there as well.
    GameObject& at(const std::string& path) { return *engine.scenes().activeScene()->find(path); }
    template <class T>
    T& on(const std::string& path) {
        return *at(path).getComponent<T>();
    }
};

TEST_F(UiSceneTest, ButtonHidesThePanelAndToggleSendsItselfOnlyWhenItChanges) {
    ASSERT_NE(engine.scenes().loadSceneNow("menu.json"), nullptr);
    auto& music = on<ui::Toggle>("Canvas/Panel/Music");
    auto& settings = on<Settings>("Settings");
    EXPECT_TRUE(music.isOn()) << "the scene's state, with no notification";
    EXPECT_TRUE(settings.heard.empty());

    // The toggle is already on from the scene, so this call is silent and the list starts with the
    // switch to off.
    music.setIsOn(true);
    music.setIsOn(false);
    music.setIsOn(true);
    EXPECT_THAT(settings.heard, testing::ElementsAre("Music off", "Music on"));

    auto& close = on<ui::Button>("Canvas/Panel/Close");
    // The click runs the call from the scene, which passes false to the panel's setActive.
    EXPECT_TRUE(close.click());
    EXPECT_FALSE(at("Canvas/Panel").activeSelf());
    // The button itself was not switched off. It refuses because its parent, the panel, is now
    // hidden.
    EXPECT_FALSE(close.click()) << "a hidden button does not click";
}

TEST_F(UiSceneTest, WidgetFieldsLoadAndReadBack) {
    ASSERT_NE(engine.scenes().loadSceneNow("menu.json"), nullptr);
    const auto& title = on<ui::Text>("Canvas/Panel/Title");
    EXPECT_EQ(title.text(), "<b>Moonfang</b>");
    EXPECT_EQ(title.plainText(), "Moonfang");
    EXPECT_EQ(title.fontSize, 48);
    // The scene gives the alignment as the number 4, and the fill method below as 1; both must
    // arrive as the matching enum values.
    EXPECT_EQ(title.alignment, ui::TextAlignment::MiddleCenter);
    // The green part of #ffd000 is d0, which is 208 of 255.
    EXPECT_NEAR(title.color.g, 208 / 255.0f, 1e-6);
    EXPECT_EQ(on<ui::Slider>("Canvas/Panel/Bar").value(), 4.0f);
    EXPECT_EQ(on<ui::Image>("Canvas/Panel/Fill").fillAmount(), 0.25f);
    EXPECT_EQ(on<ui::Image>("Canvas/Panel/Fill").fillMethod, ui::FillMethod::Horizontal);

    auto rect = ui::canvasRectOf(at("Canvas/Panel/Title"));
    ASSERT_TRUE(rect.has_value());
    // The result is in canvas units, so the 1280 × 720 reference counts and not the screen. The
    // title hangs from the top with a height of 100: 720 - 100 = 620.
    EXPECT_FLOAT_EQ(rect->y, 620);
    EXPECT_FLOAT_EQ(rect->width, 1280);

    const auto& registry = engine.registry();
    // Goes the other way from loading: finds the field by its type's and its own name and turns
    // the component's present value into JSON.
    auto read = [&](const std::string& path, const char* type, const char* field) {
        const platform::TypeInfo& info = *registry.find(type);
        return registry.writeField(*registry.componentOn(at(path), type), *info.field(field), info);
    };
    EXPECT_EQ(read("Canvas/Panel/Title", "Text", "text"), "<b>Moonfang</b>");
    EXPECT_EQ(read("Canvas/Panel/Music", "Toggle", "isOn"), true);
    // The scene does not mention this field, so the value read is the button's default.
    EXPECT_EQ(read("Canvas/Panel/Close", "Button", "interactable"), true);
    EXPECT_EQ(read("Canvas/Panel/Bar", "Slider", "maxValue"), 10.0);
    EXPECT_EQ(read("Canvas/Panel/Close", "Button", "onClick")[0]["call"], "@/Canvas/Panel.setActive");
    EXPECT_EQ(read("Canvas", "Canvas", "referenceResolution"), nlohmann::json::array({1280.0, 720.0}));
}

TEST_F(UiSceneTest, WidgetOperationsAreCallableByName) {
    ASSERT_NE(engine.scenes().loadSceneNow("menu.json"), nullptr);
    const auto& registry = engine.registry();
    // Finds the operation by name and runs it on the component at the path. A failed ASSERT leaves
    // just this lambda, so the test goes on with its later checks.
    auto call = [&](const std::string& path, const char* type, const char* op, platform::Arg arg) {
        const platform::OperationInfo* operation = registry.find(type)->operation(op);
        ASSERT_NE(operation, nullptr) << type << "." << op;
        operation->invoke(*registry.componentOn(at(path), type), arg);
    };
    call("Canvas/Panel/Title", "Text", "setText", std::string("Level 2"));
    // Calls by name go through the same limits as calls from code: 2 is clamped to a full image,
    // 1.
    call("Canvas/Panel/Fill", "Image", "setFillAmount", 2.0f);
    call("Canvas/Panel/Bar", "Slider", "setValue", 7.5f);
    // The scene starts the toggle on, so this is a change and reaches Settings once.
    call("Canvas/Panel/Music", "Toggle", "setIsOn", false);
    EXPECT_EQ(on<ui::Text>("Canvas/Panel/Title").text(), "Level 2");
    EXPECT_EQ(on<ui::Image>("Canvas/Panel/Fill").fillAmount(), 1.0f);
    EXPECT_EQ(on<ui::Slider>("Canvas/Panel/Bar").value(), 7.5f);
    EXPECT_THAT(on<Settings>("Settings").heard, testing::ElementsAre("Music off"));
    // Click takes no value, so an empty argument is passed. The panel hides through the button's
    // onClick, as with a click from code.
    call("Canvas/Panel/Close", "Button", "click", {});
    EXPECT_FALSE(at("Canvas/Panel").activeSelf());
}

TEST_F(UiSceneTest, SenderIsRefusedWhereTheOperationTakesAValue) {
    // The operation needs a bool but would be handed the toggle. The mismatch is found while
    // loading, so the whole scene is refused and no call has to be made first.
    writeContent("bad.json", R"({"objects": [
      {"name": "Music", "components": [{"type": "Toggle", "fields": {"onValueChanged": [
        {"call": "@/Music:Toggle.setIsOn", "arg": "@sender"}]}}]}]})");
    EXPECT_EQ(engine.scenes().loadSceneNow("bad.json"), nullptr);
    EXPECT_TRUE(platform::Log::contains("setIsOn takes a bool, not the calling widget"));
}

}  // namespace
