#include "frontend/menu.h"

#include "core/util.h"

namespace game {

void Menu::wake() { Instance = this; }

void Menu::AddCashUpdate(float value) { Util::totalCash += value; }

}  // namespace game
