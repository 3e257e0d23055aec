#pragma once
// The balance as the shop and the upgrade panel show it after a purchase: decimal, with
// its fraction when it has one (80, 12.5).

#include <string>

namespace game {

std::string balanceText(float balance);

}  // namespace game
