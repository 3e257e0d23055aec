#pragma once
// Pickup: something lying in the level that an animal collects by touching it. The first
// touch by a collector (a body with the collector tag) raises onPickedUp; the scene binds
// it to what the pickup gives.

#include "platform/content/event_list.h"
#include "platform/object/component.h"

#include <string>

namespace platform {

class Registry;

class Pickup : public Component {
public:
    std::string collectorTag = "PlayerWolf";
    EventList onPickedUp;

    void onEnable() override { collected_ = false; }
    void onContactBegin(Collider& other) override;

    static void registerType(Registry& registry);

private:
    // A pickup gives once each time it is shown, however many bodies touch it at once.
    bool collected_ = false;
};

}  // namespace platform
