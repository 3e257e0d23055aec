#pragma once
// LifeCycleActions: raises scene-configured event lists at the moments of its object's
// life the scene switches on. The switches are in the order start, wake, enable, disable
// (not the order the moments come in).

#include "platform/content/event_list.h"
#include "platform/object/component.h"

#include <vector>

namespace game {

class LifeCycleActions : public platform::Component {
public:
    // [0] start, [1] wake, [2] enable, [3] disable; a missing switch is off.
    std::vector<bool> ShowLifeCycleEvents = std::vector<bool>(4, false);
    platform::EventList OnStartEvent;
    platform::EventList OnAwakeEvent;
    platform::EventList OnEnableEvent;
    platform::EventList OnDisableEvent;

    void start() override;
    void wake() override;
    void onEnable() override;
    void onDisable() override;

private:
    bool isOn(std::size_t moment) const;
};

}  // namespace game
