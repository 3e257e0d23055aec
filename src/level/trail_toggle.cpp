#include "level/trail_toggle.h"

#include "core/util.h"
#include "level/trail_effect.h"
#include "platform/log/log.h"

namespace game {

void TrailToggle::onEnable() {
    if (!toggle) {
        platform::log::error("TrailToggle: its toggle is not set");
        return;
    }
    toggle->setIsOnWithoutNotify(Util::IsTrailEffect);
    showPicture(Util::IsTrailEffect);
}

void TrailToggle::TrailEffecEnable(platform::ui::Toggle* tg) {
    if (!tg) return;
    storeTrailSetting(tg->isOn());
    showPicture(tg->isOn());
}

void TrailToggle::showPicture(bool on) {
    if (platform::GameObject* p = picture.get()) p->setActive(on);
}

}  // namespace game
