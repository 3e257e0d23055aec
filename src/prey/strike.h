#pragma once
// Strike: the damage one blow of a strike volume (the object tagged "AttackBox") deals to
// the animal it reaches.

#include "platform/object/component.h"

namespace platform {
class Registry;
}

namespace game {

class Strike : public platform::Component {
public:
    float damage = 25;

    static void registerType(platform::Registry& registry);
};

}  // namespace game
