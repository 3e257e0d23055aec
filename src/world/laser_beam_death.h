#pragma once
// LaserBeamDeath: a laser beam of the last level. The wolf's body (tagged "PlayerWolf")
// walking into its volume kills it: the level-6 wolf's character controller goes into its
// death state and the beam fires ("GunFire"). It happens on every entry; what follows the
// death (the failed level) is bound on the wolf. Any other body passes unharmed.

#include "platform/object/component.h"

namespace platform {
class Registry;
}

namespace game {

class LaserBeamDeath : public platform::Component {
public:
    void onContactBegin(platform::Collider& other) override;

    static void registerType(platform::Registry& registry);
};

}  // namespace game
