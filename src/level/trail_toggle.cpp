/*
 * Keeps a toggle and its picture in step with the stored trail setting, reading it on enable and
 * storing it on a switch.
 */
#include "level/trail_toggle.h"

#include "core/scene_references.h"
#include "core/util.h"
#include "level/trail_effect.h"

namespace game {

void TrailToggle::onEnable() {
    if (!toggle) {
        reportUnset("TrailToggle", "toggle", "the stored setting is not shown");
        return;
    }
    // Without notification, showing the setting does not count as a change.
    toggle->setIsOnWithoutNotify(Util::IsTrailEffect);
    showPicture(Util::IsTrailEffect);
}

void TrailToggle::TrailEffecEnable(platform::ui::Toggle* tg) {
    if (!tg) return;
    storeTrailSetting(tg->isOn());
    showPicture(tg->isOn());
}

void TrailToggle::showPicture(bool on) {
    setShownIfSet(picture, on);
}

}  // namespace game
