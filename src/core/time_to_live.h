#pragma once
// TimeToLive: removes its object LifeTime seconds (game time) after it starts; the
// temporary objects of positional sounds carry one.

#include "platform/object/component.h"

namespace platform {
class Registry;
}

namespace game {

class TimeToLive : public platform::Component {
public:
    float LifeTime = 0;

    void start() override;

    static void registerType(platform::Registry& registry);
};

}  // namespace game
