#pragma once
// DestroyObj: removes its own object once `timer` seconds of game time have run down
// (a spent effect, a thrown-off piece); with 0 it goes in its first frame.

#include "platform/object/component.h"

namespace platform {
class Registry;
}

namespace game {

class DestroyObj : public platform::Component {
public:
    float timer = 0.5f;

    void update() override;

    static void registerType(platform::Registry& registry);
};

}  // namespace game
