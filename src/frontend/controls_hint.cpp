/*
 * Keeps a text in step with the control scheme in use: onEnable() shows the current one at once,
 * and update() calls show() again only when the scheme differs from shown_.
 */
#include "frontend/controls_hint.h"

#include "core/scene_references.h"

namespace game {

void ControlsHint::onEnable() { show(platform::Input::controlScheme()); }

void ControlsHint::update() {
    if (platform::Input::controlScheme() != shown_) show(platform::Input::controlScheme());
}

void ControlsHint::show(platform::ControlScheme scheme) {
    // Recorded before the text is checked, so an unset text is reported once per change and not
    // every frame.
    shown_ = scheme;
    if (!text) {
        reportUnset("ControlsHint", "text", "no hint is shown");
        return;
    }
    // With the gamepad in use and its text empty, neither test below replaces the touch text.
    const std::string* words = &touch;
    if (scheme == platform::ControlScheme::KeyboardMouse && !keyboard.empty()) words = &keyboard;
    if (scheme == platform::ControlScheme::Gamepad && !gamepad.empty()) words = &gamepad;
    text->setText(*words);
}

}  // namespace game
