#pragma once
// Keys by name, as scripts and settings write them: "W", "7", "Space", "LeftShift", "F11".
// Names are matched without regard to case.

#include "platform/input/input.h"

#include <string_view>

namespace platform {

// Key::Unknown for a name that is no key.
Key keyFromName(std::string_view name);
std::string_view keyName(Key key);

}  // namespace platform
