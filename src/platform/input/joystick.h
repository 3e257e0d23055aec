#pragma once
// Joystick: the on-screen stick of the level's movement controls. A finger or the mouse
// pressed on it drags its knob; the knob's offset from the centre, over the stick's
// radius (half the smaller side of its rectangle) and kept within the unit circle, is its
// value, which drives the "Horizontal" and "Vertical" axes. Letting go, hiding it or
// disabling it centres it.

#include "platform/object/component.h"

#include <glm/glm.hpp>

#include <vector>

namespace platform {

class Joystick : public Component {
public:
    // Values shorter than this read as centred.
    float deadZone = 0.1f;
    glm::vec4 color{1, 1, 1, 0.55f};

    glm::vec2 value() const;
    glm::vec2 knobOffset() const { return raw_; }  // unit circle, before the dead zone
    bool isHeld() const { return pointer_ >= 0; }

    // The pointer router's calls: pressed at a point inside, dragged, let go.
    void press(int pointer, glm::vec2 screenPoint);
    void drag(int pointer, glm::vec2 screenPoint);
    void release(int pointer);

    ~Joystick() override;
    void onEnable() override;
    void onDisable() override;

    // Every enabled joystick, in the order they were shown.
    static const std::vector<Joystick*>& enabledJoysticks();

private:
    int pointer_ = -1;
    glm::vec2 raw_{0};
};

}  // namespace platform
