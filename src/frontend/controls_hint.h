#pragma once
// ControlsHint: a text that names the controls the player has — the touch screen's, the
// keyboard's or the gamepad's — and changes with them while it is shown. A text left empty
// falls back to the touch text.

#include "platform/input/input.h"
#include "platform/object/component.h"
#include "platform/ui/text.h"

#include <string>

namespace game {

class ControlsHint : public platform::Component {
public:
    platform::Ref<platform::ui::Text> text;
    std::string touch, keyboard, gamepad;

    void onEnable() override;
    void update() override;

private:
    void show(platform::ControlScheme scheme);
    platform::ControlScheme shown_ = platform::ControlScheme::Touch;
};

}  // namespace game
