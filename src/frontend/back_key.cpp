/*
 * Lets one of several enabled components answer a back press by clicking its button. Enabling
 * appends to the shared list shown_ and disabling removes from it, so the newest stands at the
 * end; each update() checks that it is that one and that the frame has not been answered yet.
 */
#include "frontend/back_key.h"

#include "core/scene_references.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

#include <algorithm>

namespace game {

void BackKey::onEnable() { shown_.push_back(platform::Ref<BackKey>(this)); }

void BackKey::onDisable() {
    // References whose component is gone are dropped along with this one.
    std::erase_if(shown_, [this](const platform::Ref<BackKey>& k) { return !k || k.get() == this; });
}

bool BackKey::backPressed() {
    using platform::Input;
    return Input::getKeyDown(platform::Key::Escape) || Input::getButtonDown(platform::GamepadButton::Back) ||
           Input::getButtonDown(platform::GamepadButton::Start);
}

void BackKey::update() {
    const std::uint64_t frame = engine().frameCount();
    if (answeredFrame_ == frame || !backPressed()) return;
    // The newest shown one answers; older ones wait their turn.
    auto top = std::find_if(shown_.rbegin(), shown_.rend(), [](const platform::Ref<BackKey>& k) { return bool(k); });
    if (top == shown_.rend() || top->get() != this) return;
    // Marked before the click: if the click disables this one, the next in the list becomes the
    // newest and may update in the same frame, with the key still down. A press that finds no
    // button is used up too.
    answeredFrame_ = frame;
    if (!button) {
        reportUnset("BackKey on " + gameObject().name(), "button", "going back does nothing");
        return;
    }
    button->click();
}

}  // namespace game
