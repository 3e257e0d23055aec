/*
 * Turns the object toward playerCat each update, or logs once and leaves it alone.
 */
#include "world/look_at_script.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"

namespace game {

void LookAtScript::update() {
    if (!playerCat) {
        if (!warned_) platform::log::error("LookAtScript on {}: playerCat is not set; it does not turn", gameObject().name());
        warned_ = true;
        return;
    }
    transform().lookAt(playerCat->transform().position());
    // Must follow lookAt, which sets the rotation afresh: a heading of 30 degrees ends at 210.
    transform().rotate({0, 180, 0});
}

void LookAtScript::registerType(platform::Registry& registry) {
    registry.component<LookAtScript>("LookAtScript").field("playerCat", &LookAtScript::playerCat);
}

}  // namespace game
