/*
 * Builds a panel with a brightness slider and a column of effect buttons, and places the chosen
 * effect at one of two named scene points. The slider goes through SetFloorBrightness(), which
 * keeps hSliderValue and the label in step, and update() carries that value to the floor material
 * each frame. The buttons go through PlaceEffect(), which clears both points before it spawns.
 */
#include "world/effect_generator_heal1.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/runtime/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

// Effects with a lower index go to Eff_Point, the rest to Eff_Point2: 3 belongs to the first, 4 to
// the second.
constexpr int kFirstPointEffects = 4;

platform::GameObject& widget(platform::Engine& engine, const std::string& name, platform::GameObject& parent,
                             glm::vec2 topLeft, glm::vec2 size) {
    platform::GameObject& o = engine.createObject(name, &parent);
    auto& rect = o.addComponent<platform::ui::RectTransform>();
    // Anchors and pivot all sit at the top left corner, and y is negated below because it grows
    // upward there. A topLeft of {24, 72} becomes the position {24, -72}.
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.pivot = {0, 1};
    rect.anchoredPosition = {topLeft.x, -topLeft.y};
    rect.sizeDelta = size;
    return o;
}

platform::ui::Text& caption(platform::GameObject& o, const std::string& text, int fontSize) {
    auto& label = o.addComponent<platform::ui::Text>();
    label.setText(text);
    label.fontSize = fontSize;
    label.alignment = platform::ui::TextAlignment::MiddleLeft;
    return label;
}

// What the effect is called on its button: its root object's name, else its file.
std::string nameOf(const platform::Template& effect) {
    const auto& d = effect.description();
    // The key is checked before it is read, because indexing a const JSON object requires the key
    // to exist.
    if (d.is_object() && d.contains("name") && d["name"].is_string()) return d["name"].get<std::string>();
    return effect.path();
}

}  // namespace

void EffectGenerator_Heal1::wake() {
    // Both points are looked up once, here; PlaceEffect() reports a missing one when it is needed.
    point_ = engine().find("Eff_Point");
    point2_ = engine().find("Eff_Point2");
    buildPanel();
}

void EffectGenerator_Heal1::buildPanel() {
    platform::Engine& e = engine();
    platform::GameObject& panel = e.createObject("EffectPanel", &gameObject());
    panel.addComponent<platform::ui::Canvas>().sortingOrder = 20;
    platform::GameObject& label = widget(e, "FloorLabel", panel, {24, 24}, {420, 44});
    // Set before SetFloorBrightness() is called below, which writes the first text through this
    // pointer.
    label_ = &caption(label, "", 28);
    platform::GameObject& sliderObject = widget(e, "FloorSlider", panel, {24, 72}, {360, 32});
    auto& slider = sliderObject.addComponent<platform::ui::Slider>();
    // Given its value before the listener is added, so this first setting does not come back
    // through the listener.
    slider.setValue(hSliderValue);
    slider.onValueChanged.addListener([this](platform::Component* sender) {
        if (auto* s = dynamic_cast<platform::ui::Slider*>(sender)) SetFloorBrightness(s->value());
    });
    // Brings a starting value outside 0 to 1 into range and fills the label, which is empty until
    // now.
    SetFloorBrightness(hSliderValue);
    // The column of effect buttons, one per effect set.
    float top = 130;
    for (std::size_t n = 0; n < Effect_List.size(); ++n) {
        // An empty slot gets neither a button nor a gap, while the others keep their list index.
        // With slot 1 empty, the button of slot 2 stands in the second row and still places effect
        // 2.
        if (!Effect_List[n]) continue;
        platform::GameObject& button = widget(e, fmt::format("Effect{}", n), panel, {24, top}, {300, 52});
        button.addComponent<platform::ui::Image>().color = {0.12f, 0.14f, 0.2f, 0.85f};
        // Copied into the listener by value, since the loop is long over when the button is
        // clicked.
        const int index = static_cast<int>(n);
        button.addComponent<platform::ui::Button>().onClick.addListener([this, index](platform::Component*) { PlaceEffect(index); });
        caption(widget(e, "Caption", button, {16, 0}, {280, 52}), nameOf(*Effect_List[n]), 26);
        // The height of 52 plus a gap of 8, so the buttons start at 130, 190, 250 and so on.
        top += 60;
    }
}

void EffectGenerator_Heal1::update() {
    if (FloorMat) FloorMat->setColor({hSliderValue, hSliderValue, hSliderValue, 1});
}

void EffectGenerator_Heal1::SetFloorBrightness(float value) {
    // Tested before the clamp, which would pass a NaN on to the material and the label. The last
    // good value stays.
    if (!std::isfinite(value)) return;
    hSliderValue = std::clamp(value, 0.0f, 1.0f);
    if (label_) label_->setText(fmt::format("FloorBrightness: {}", hSliderValue));
}

void EffectGenerator_Heal1::PlaceEffect(int index) {
    // Checked before anything is cleared, so a wrong index leaves the effect on show where it is.
    if (index < 0 || index >= static_cast<int>(Effect_List.size()) || !Effect_List[static_cast<std::size_t>(index)]) {
        platform::log::error("EffectGenerator_Heal1 on {}: Effect_List has no effect {}", gameObject().name(), index);
        return;
    }
    // Both points are cleared, whichever one the new effect uses; otherwise an effect at the other
    // point would stay beside it.
    for (const auto* point : {&point_, &point2_})
        if (platform::GameObject* p = point->get())
            for (const auto& child : p->children()) engine().destroy(*child);
    platform::GameObject* at = (index < kFirstPointEffects ? point_ : point2_).get();
    if (!at) {
        platform::log::error("EffectGenerator_Heal1 on {}: there is no object named \"{}\" to place the effect at",
                             gameObject().name(), index < kFirstPointEffects ? "Eff_Point" : "Eff_Point2");
        return;
    }
    // Spawned as a child of the point, which is how the next call finds it to remove it. The
    // quaternion (1, 0, 0, 0) is no rotation.
    platform::spawn(*Effect_List[static_cast<std::size_t>(index)], at->transform().position(), glm::quat(1, 0, 0, 0), at);
}

void EffectGenerator_Heal1::registerType(platform::Registry& registry) {
    registry.component<EffectGenerator_Heal1>("EffectGenerator_Heal1")
        .field("Effect_List", &EffectGenerator_Heal1::Effect_List)
        .field("FloorMat", &EffectGenerator_Heal1::FloorMat)
        .field("hSliderValue", &EffectGenerator_Heal1::hSliderValue)
        .op("PlaceEffect", &EffectGenerator_Heal1::PlaceEffect)
        .op("SetFloorBrightness", &EffectGenerator_Heal1::SetFloorBrightness);
}

}  // namespace game
