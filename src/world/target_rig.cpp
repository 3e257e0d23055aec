/*
 * Measures the offset once and hands derived rigs the target's transform.
 */
#include "world/target_rig.h"

#include "core/scene_references.h"

#include <string>

namespace game {

void TargetRig::start() {
    // With no target at this point, the offset keeps its default or registered value.
    if (target) offset = target->transform().position() - transform().position();
}

platform::Transform* TargetRig::followed() {
    if (target) return &target->transform();
    if (!warned_) reportUnset(std::string(type_) + " on " + gameObject().name(), "target", "it stays where it is");
    warned_ = true;
    return nullptr;
}

}  // namespace game
