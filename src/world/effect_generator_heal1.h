#pragma once
// EffectGenerator_Heal1: the effect preview panel of the viewer scene. On screen it shows a
// slider for the floor's brightness ("FloorBrightness: 0.5") and one button per effect of
// `Effect_List`, captioned with the effect's name; a button clears both effect points and
// places that effect at "Eff_Point" (the first four) or "Eff_Point2" (the rest). Every
// frame the floor takes the grey the slider sets.

#include "platform/content/template.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/render/renderer.h"
#include "platform/ui/text.h"

#include <memory>
#include <vector>

namespace platform {
class Registry;
}

namespace game {

class EffectGenerator_Heal1 : public platform::Component {
public:
    std::vector<std::shared_ptr<const platform::Template>> Effect_List;
    platform::Ref<platform::Renderer> FloorMat;
    float hSliderValue = 0.5f;

    void wake() override;
    void update() override;
    // What the panel's buttons and slider do.
    void PlaceEffect(int index);
    void SetFloorBrightness(float value);

    static void registerType(platform::Registry& registry);

private:
    void buildPanel();

    platform::Ref<platform::GameObject> point_, point2_;
    platform::Ref<platform::ui::Text> label_;
};

}  // namespace game
