#include "world/target_rig.h"

#include "platform/log/log.h"

namespace game {

void TargetRig::start() {
    if (target) offset = target->transform().position() - transform().position();
}

platform::Transform* TargetRig::followed() {
    if (target) return &target->transform();
    if (!warned_) platform::log::error("{} on {}: target is not set; it stays where it is", type_, gameObject().name());
    warned_ = true;
    return nullptr;
}

}  // namespace game
