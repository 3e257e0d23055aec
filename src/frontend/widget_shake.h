#pragma once
// WidgetShake: shakes a widget from side to side, dying away, to say "not this one" — a locked
// level tapped. Asked again while it shakes, it starts over from its resting place.

#include "platform/object/component.h"
#include "platform/runtime/routine.h"

#include <glm/vec2.hpp>

namespace game {

class WidgetShake : public platform::Component {
public:
    // Widest swing, in canvas units, and how long the shake lasts, in seconds.
    float distance = 18;
    float duration = 0.35f;
    // Swings per second.
    float frequency = 22;
    // Whether it is shaking now (read by scenarios; setting it does nothing).
    bool shaking = false;

    void shake();
    void onDisable() override;

private:
    platform::Routine shakeAway();
    void rest();
    glm::vec2 rest_{0, 0};
};

}  // namespace game
