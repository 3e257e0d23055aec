#pragma once
// Menu: the main menu of the menu scene. BtnShop outlives scene loads: the gameplay
// scene's shop button sets it so that the menu opens its shop when it starts.

#include "platform/object/component.h"

namespace game {

class Menu : public platform::Component {
public:
    // The live menu; callers test it for a live object.
    static inline platform::Ref<Menu> Instance;
    static inline bool BtnShop = false;

    void wake() override;

    // Cash paid in the menu (the welcome-back burst).
    void AddCashUpdate(float value);
};

}  // namespace game
