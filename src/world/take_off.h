#pragma once
// TakeOff: a bird leaving: asked to go, it rises and flies off the way it faces, gently
// curving upward, and is gone (hidden) once it is far away.

#include "platform/object/component.h"
#include "platform/runtime/routine.h"

namespace platform {
class Registry;
}

namespace game {

class TakeOff : public platform::Component {
public:
    float climb = 2.5f;    // metres a second upward
    float speed = 5;       // metres a second forward
    float duration = 3;    // seconds before it is out of sight and hidden

    void Go();

    static void registerType(platform::Registry& registry);

private:
    platform::Routine flying();
};

}  // namespace game
