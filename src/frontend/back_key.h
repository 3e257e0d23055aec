#pragma once
// BackKey: what the back key does while its object is shown — Esc on a keyboard, a
// phone's back button (which arrives as the same key), a gamepad's Back or Start — is a
// click of its button. Of all the shown ones the one shown last answers, so an open panel
// closes before the screen under it goes back; one press answers once.

#include "platform/object/component.h"
#include "platform/ui/button.h"

#include <cstdint>
#include <vector>

namespace game {

class BackKey : public platform::Component {
public:
    platform::Ref<platform::ui::Button> button;

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    static bool backPressed();
    static inline std::vector<platform::Ref<BackKey>> shown_;
    static inline std::uint64_t answeredFrame_ = ~std::uint64_t{0};
};

}  // namespace game
