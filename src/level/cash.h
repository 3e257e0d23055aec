#pragma once
// Cash: a pickup in the level. Collected, it pays 1 cash, sends one cash image from where
// it lay on screen to the HUD's counter and may leave an effect behind.

#include "platform/content/template.h"
#include "platform/object/component.h"

#include <memory>

namespace game {

class Cash : public platform::Component {
public:
    // Spawned where the pickup was collected, if set.
    std::shared_ptr<const platform::Template> ExplosionEffect;
    bool isMagnetMoveToPlayer = false;

    void collectStar();
};

}  // namespace game
