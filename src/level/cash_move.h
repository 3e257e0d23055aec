#pragma once
// CashMove: one image of the HUD's cash pool. Shown, it flies from where the cash was
// picked up to the cash counter, pulses the counter on arrival and goes back to the pool
// (hides itself).

#include "platform/object/component.h"

#include <glm/vec3.hpp>

namespace game {

class CashMove : public platform::Component {
public:
    // Where the flight starts; the HUD sets it before it shows the image.
    glm::vec3 startingPosition{0};

    void onEnable() override;

private:
    void arrive();
};

}  // namespace game
