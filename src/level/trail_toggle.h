#pragma once
// TrailToggle: the settings control for the wolf's trail. Each time it is shown it reads
// the stored setting; switched by the player, it stores the new one for the trail.

#include "platform/object/component.h"
#include "platform/ui/toggle.h"

namespace game {

class TrailToggle : public platform::Component {
public:
    // The toggle that shows the setting.
    platform::Ref<platform::ui::Toggle> toggle;
    // Shown while the trail is on; optional.
    platform::Ref<platform::GameObject> picture;

    void onEnable() override;
    void TrailEffecEnable(platform::ui::Toggle* tg);

private:
    void showPicture(bool on);
};

}  // namespace game
