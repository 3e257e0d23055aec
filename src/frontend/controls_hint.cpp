#include "frontend/controls_hint.h"

#include "platform/log/log.h"

namespace game {

void ControlsHint::onEnable() { show(platform::Input::controlScheme()); }

void ControlsHint::update() {
    if (platform::Input::controlScheme() != shown_) show(platform::Input::controlScheme());
}

void ControlsHint::show(platform::ControlScheme scheme) {
    shown_ = scheme;
    if (!text) {
        platform::log::error("ControlsHint: its text is not set");
        return;
    }
    const std::string* words = &touch;
    if (scheme == platform::ControlScheme::KeyboardMouse && !keyboard.empty()) words = &keyboard;
    if (scheme == platform::ControlScheme::Gamepad && !gamepad.empty()) words = &gamepad;
    text->setText(*words);
}

}  // namespace game
