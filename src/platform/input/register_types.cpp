#include "platform/input/register_types.h"

#include "platform/content/registry.h"
#include "platform/input/joystick.h"

namespace platform::input {

void registerTypes(Registry& registry) {
    registry.component<Joystick>("Joystick").field("deadZone", &Joystick::deadZone).field("color", &Joystick::color);
}

}  // namespace platform::input
