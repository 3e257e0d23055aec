#pragma once
// AnimaterFunction: lets an animation event make a sound; PlaySound() fires the scene's
// event list, and the scene wires what that list does.

#include "platform/content/event_list.h"
#include "platform/object/component.h"

#include <memory>

namespace platform {
class Registry;
}

namespace game {

class AnimaterFunction : public platform::Component {
public:
    std::shared_ptr<platform::EventList> runEvents;

    void start() override;
    void PlaySound();

    static void registerType(platform::Registry& registry);
};

}  // namespace game
