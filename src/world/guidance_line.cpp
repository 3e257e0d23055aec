/*
 * Registers the line under its own name, with platform::LineRenderer as its base.
 */
#include "world/guidance_line.h"

#include "platform/content/registry.h"

namespace game {

void GuidanceLine::registerType(platform::Registry& registry) {
    registry.component<GuidanceLine>("GuidanceLine").base<platform::LineRenderer>();
}

}  // namespace game
