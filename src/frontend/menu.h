#pragma once
// Menu: the main menu of the menu scene. BtnShop outlives scene loads: the gameplay
// scene's shop button sets it so that the menu opens its shop when it starts.

#include "platform/object/component.h"

namespace game {

class Menu : public platform::Component {
public:
    static inline bool BtnShop = false;
};

}  // namespace game
