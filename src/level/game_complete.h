#pragma once
// GameComplete: a marker the scene may carry; it has no behaviour.

#include "platform/object/component.h"

namespace game {

class GameComplete : public platform::Component {};

}  // namespace game
