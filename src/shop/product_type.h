#pragma once
// The kinds of item the shop sells. The number is the one in stored ownership and
// selection keys ("SelectedModel1", "IsBuyedProduct12"). Reached as Shop::ProductType.

namespace game {

enum class ProductType { CHARACTOR = 0, WEAPON = 1 };

}  // namespace game
