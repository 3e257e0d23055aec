/*
 * Keeps a list of enabled joysticks for Input to poll, and turns pointer positions into a stick
 * offset. One pointer owns the stick from press() to release(); calls from others are ignored.
 */
#include "platform/input/joystick.h"

#include "platform/object/game_object.h"
#include "platform/ui/screen_rect.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<Joystick*>& registry() {
    static std::vector<Joystick*> list;
    return list;
}

}  // namespace

const std::vector<Joystick*>& Joystick::enabledJoysticks() { return registry(); }

glm::vec2 Joystick::value() const {
    if (pointer_ < 0 || glm::length(raw_) < deadZone) return glm::vec2(0);
    return raw_;
}

void Joystick::press(int pointer, glm::vec2 screenPoint) {
    // Set before drag(), which rejects a pointer that is not the owner. A later press by another
    // pointer takes the stick over.
    pointer_ = pointer;
    drag(pointer, screenPoint);
}

void Joystick::drag(int pointer, glm::vec2 screenPoint) {
    if (pointer != pointer_) return;
    const auto rect = ui::screenRectOf(gameObject());
    if (!rect) return;
    const float radius = std::min(rect->width, rect->height) * 0.5f;
    if (!(radius > 0)) return;
    // On a 200 by 100 stick the radius is 50: 25 pixels right of centre gives 0.5, and 100 pixels
    // is cut to 1.
    glm::vec2 offset = (screenPoint - rect->center()) / radius;
    if (glm::length(offset) > 1) offset = glm::normalize(offset);
    raw_ = offset;
}

void Joystick::release(int pointer) {
    if (pointer != pointer_) return;
    pointer_ = -1;
    raw_ = glm::vec2(0);
}

Joystick::~Joystick() { std::erase(registry(), this); }

void Joystick::onEnable() {
    auto& list = registry();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Joystick::onDisable() {
    std::erase(registry(), this);
    pointer_ = -1;
    raw_ = glm::vec2(0);
}

}  // namespace platform
