#pragma once
// Arg: the argument an operation is called with from a button, a toggle, an animation
// event, an event list or a scenario script.

#include "platform/object/game_object.h"

#include <string>
#include <variant>

namespace platform {

enum class ArgType { None, Bool, Int, Float, String, Object, Component };

using Arg = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>, Ref<Component>>;

const char* argTypeName(ArgType type);

}  // namespace platform
